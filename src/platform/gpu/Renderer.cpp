#include "platform/gpu/Renderer.h"

#include "platform/core/Number.h"
#include "platform/gpu/Batch.h"
#include "platform/gpu/FontRegistry.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TextureBase.h"

namespace vesko {

namespace {

/// A glow is the object's flat shape, drawn faintly at points on two rings around it. That needs no second frame
/// buffer, so a room full of glowing name labels costs no more calls than plain ones.
struct GlowRing {
    double radius;
    double alpha;
    double firstAngle;
};
constexpr std::array<GlowRing, 2> GLOW_RINGS{{{1.0, 0.25, 22.5}, {0.5, 0.6, 0}}};
constexpr int GLOW_POINTS = 8;

/// Room around a kept glow's picture for the smoothing at its edges.
constexpr int GLOW_MARGIN = 2;
/// A glowing text larger than this is drawn as it is, each time.
constexpr int LARGEST_KEPT_GLOW = 512 * 512;

/// Marks a kept picture's serial, so that it is not taken for a texture's.
constexpr std::uint64_t KEPT_PICTURE = ~std::uint64_t{0};

/// How far ahead a frame's quads are searched for the last frame's, and the other way round, to pair them off
/// again after quads came or went.
constexpr std::size_t LOOK_AHEAD = 32;

/// More boxes of change than this are united.
constexpr std::size_t MOST_CHANGED_AREAS = 4;
/// A box that opaque pictures would hide only in more pieces than this is drawn.
constexpr std::size_t MOST_HIDDEN_PIECES = 8;

/// The renderer that drew the last frame onto the screen.
std::uint64_t renderers = 0;
std::uint64_t lastOnScreen = 0;

/// A few boxes around the pixels that changed, which overlap none of each other.
class ChangedAreas {
public:
    void add(IntRect area) {
        if (area.empty())
            return;
        for (;;) {
            const auto touched = std::ranges::find_if(_areas, [&](const IntRect& box) { return box.intersects(area); });
            if (touched == _areas.end() && _areas.size() == MOST_CHANGED_AREAS) {
                // Joined to the box that it grows least.
                const auto growth = [&](const IntRect& box) { return size(box.united(area)) - size(box); };
                const auto nearest = std::ranges::min_element(_areas, {}, growth);
                area = area.united(*nearest);
                _areas.erase(nearest);
                continue;
            }
            if (touched == _areas.end())
                break;
            area = area.united(*touched);
            _areas.erase(touched);
        }
        _areas.push_back(area);
    }

    std::vector<IntRect> within(const IntRect& frame) const {
        std::vector<IntRect> inside;
        for (const IntRect& box : _areas) {
            if (const IntRect common = box.intersection(frame); !common.empty())
                inside.push_back(common);
        }
        return inside;
    }

private:
    static std::int64_t size(const IntRect& box) { return std::int64_t{box.width} * box.height; }

    std::vector<IntRect> _areas;
};

/// The parts of `box` outside `hole`.
void addOutside(const IntRect& box, const IntRect& hole, std::vector<IntRect>& pieces) {
    const auto add = [&](int left, int top, int right, int bottom) {
        if (const IntRect piece = IntRect::fromEdges(left, top, right, bottom); !piece.empty())
            pieces.push_back(piece);
    };
    add(box.x, box.y, box.right(), hole.y);
    add(box.x, hole.bottom(), box.right(), box.bottom());
    add(box.x, hole.y, hole.x, hole.bottom());
    add(hole.right(), hole.y, box.right(), hole.bottom());
}

/// Where a quad of `texture` puts opaque pixels, as far as can be told: inside its corners and its clip, if it stands
/// upright and keeps the alpha of its texels, wherever those are opaque.
class OpaqueQuad {
public:
    OpaqueQuad(const TextureBase& texture, const IntRect& clip, const Batch::Corners& corners)
        : _texture(texture), _topLeft(corners[0]), _bottomRight(corners[3]) {
        const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                             corners[0].x == corners[2].x && corners[1].x == corners[3].x &&
                             corners[0].v == corners[1].v && corners[2].v == corners[3].v &&
                             corners[0].u == corners[2].u && corners[1].u == corners[3].u;
        if (!upright || !std::ranges::all_of(corners, &Batch::Vertex::keepsAlpha) || texture.width() == 0 ||
            texture.height() == 0)
            return;
        const auto [left, right] = std::minmax({_topLeft.x, _bottomRight.x});
        const auto [top, bottom] = std::minmax({_topLeft.y, _bottomRight.y});
        // Whole pixels inside, whose centres lie well within the corners.
        _filled = enclosedPixels(Rect::fromEdges(left, top, right, bottom)).intersection(clip);
        // Smaller mipmaps mix texels from further away; a picture shown at its size or larger uses none of them.
        const double across = std::abs((_bottomRight.u - _topLeft.u) * texture.width() / (right - left));
        const double down = std::abs((_bottomRight.v - _topLeft.v) * texture.height() / (bottom - top));
        if (texture.mipmaps() && std::max(across, down) > 1)
            _filled = {};
    }

    /// The part of `area` that it fills.
    IntRect filled(const IntRect& area) const { return _filled.intersection(area); }

    /// Every pixel of `area`, which it fills, comes out opaque.
    bool opaqueOver(const IntRect& area) const {
        const auto texels = [](double from, double to, double fromPoint, double toPoint, int first, int end, int size) {
            // The texture's points at the first and the last pixel's centre, in texels.
            const auto at = [&](double pixel) {
                return (fromPoint + (pixel + 0.5 - from) / (to - from) * (toPoint - fromPoint)) * size;
            };
            const auto [low, high] = std::minmax({at(first), at(end - 1)});
            // Smoothing reads the texel beside a point too; one more on each side allows for rounding.
            return std::pair{std::clamp(static_cast<int>(std::floor(low - 0.5)) - 1, 0, size - 1),
                             std::clamp(static_cast<int>(std::floor(high - 0.5)) + 3, 1, size)};
        };
        const auto [left, right] =
            texels(_topLeft.x, _bottomRight.x, _topLeft.u, _bottomRight.u, area.x, area.right(), _texture.width());
        const auto [top, bottom] =
            texels(_topLeft.y, _bottomRight.y, _topLeft.v, _bottomRight.v, area.y, area.bottom(), _texture.height());
        return _texture.opaqueOver(IntRect::fromEdges(left, top, right, bottom));
    }

private:
    const TextureBase& _texture;
    Batch::Vertex _topLeft;
    Batch::Vertex _bottomRight;
    IntRect _filled;
};

constexpr std::uint64_t FINGERPRINT_START = 0xcbf29ce484222325;
constexpr std::uint64_t FINGERPRINT_PRIME = 0x100000001b3;

constexpr std::uint8_t switchOf(bool on) {
    return on ? 0xFF : 0;
}

std::array<std::uint8_t, 4> premultiplied(std::uint32_t rgb, double alpha) {
    const auto faded = [alpha](std::uint32_t value) { return static_cast<std::uint8_t>(roundToInt(value * alpha)); };
    return {faded(rgb >> 16 & 0xFF), faded(rgb >> 8 & 0xFF), faded(rgb & 0xFF), faded(0xFF)};
}

} // namespace

Renderer::Renderer(Target target)
    : _batch(target == Target::Screen ? std::make_unique<Batch>() : nullptr),
      _white(Texture::fromBitmap(Bitmap(1, 1, 0xFFFFFFFF))),
      _id(++renderers) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Stage& stage, int width, int height, bool onLastFrame) {
    const Matrix stretch = Matrix::scaling(1.0 * width / stage.stageWidth(), 1.0 * height / stage.stageHeight());
    _density = std::max(stretch.a, stretch.d);
    _state = {.matrix = stretch, .clip = {0, 0, width, height}};
    _frameLook = {width, height, stage.color()};
    _onLastFrame = onLastFrame;
    _quads.clear();
    if (_batch)
        _batch->begin(width, height);
}

void Renderer::endFrame() {
    if (!_batch) {
        _fingerprint = FINGERPRINT_START;
        addToFingerprint(&_frameLook, sizeof(_frameLook));
        for (const DrawnQuad& quad : _quads) {
            const std::array<std::uint64_t, 2> picture{quad.look.picture, quad.look.revision};
            addToFingerprint(picture.data(), sizeof(picture));
            addToFingerprint(&quad.look.clip, sizeof(quad.look.clip));
            addToFingerprint(quad.look.colors.rows.data(), sizeof(quad.look.colors.rows));
            addToFingerprint(quad.look.corners.data(), sizeof(quad.look.corners));
        }
        return;
    }

    _redrawn = changedAreas();
    for (const IntRect& area : _redrawn)
        drawArea(area);
    _batch->end();
    lastOnScreen = _id;
    std::swap(_quads, _lastQuads);
    _lastFrameLook = _frameLook;

    std::erase_if(_keptGlows, [this](const auto& entry) {
        if (entry.second.frame == _frame && entry.second.text)
            return false;
        Batch::forget(entry.second.picture);
        return true;
    });
    ++_frame;
}

std::vector<IntRect> Renderer::changedAreas() const {
    const IntRect frame{0, 0, _frameLook.width, _frameLook.height};
    if (!_onLastFrame || _lastFrameLook != _frameLook || lastOnScreen != _id)
        return {frame};

    const std::vector<Change> changes = unpairedQuads();
    ChangedAreas areas;
    for (const Change& change : changes)
        areas.add(change.pixels);
    std::vector<IntRect> shown = areas.within(frame);
    std::erase_if(shown, [&](const IntRect& box) { return hidden(box, changes); });
    return shown;
}

std::vector<Renderer::Change> Renderer::unpairedQuads() const {
    // Quads that are the same in both frames are paired off in order; a pixel that none of the others touches is
    // covered by the same quads in the same order, so it keeps its colour.
    const std::span<const DrawnQuad> previous(_lastQuads);
    const std::span<const DrawnQuad> now(_quads);
    std::vector<Change> changes;
    const auto changed = [&](std::span<const DrawnQuad> quads, std::size_t pairedFrom) {
        for (const DrawnQuad& quad : quads)
            changes.push_back({quad.pixels, pairedFrom});
    };
    // How many quads of `quads` from `from` on come before `look`, if it comes soon.
    const auto before = [](std::span<const DrawnQuad> quads, std::size_t from, const DrawnQuad::Look& look) {
        const std::size_t end = std::min(quads.size(), from + LOOK_AHEAD + 1);
        for (std::size_t index = from + 1; index < end; ++index) {
            if (quads[index].look == look)
                return index - from;
        }
        return std::size_t{0};
    };
    std::size_t last = 0;
    std::size_t next = 0;
    while (last < previous.size() && next < now.size()) {
        if (previous[last].look == now[next].look) {
            ++last;
            ++next;
            continue;
        }
        const std::size_t gone = before(previous, last, now[next].look);
        const std::size_t come = before(now, next, previous[last].look);
        if (gone != 0 && (come == 0 || gone <= come)) {
            changed(previous.subspan(last, gone), next);
            last += gone;
        } else if (come != 0) {
            changed(now.subspan(next, come), next + come);
            next += come;
        } else {
            changed(previous.subspan(last++, 1), next + 1);
            changed(now.subspan(next, 1), next + 1);
            ++next;
        }
    }
    changed(previous.subspan(last), now.size());
    changed(now.subspan(next), now.size());
    return changes;
}

bool Renderer::hidden(const IntRect& box, const std::vector<Change>& changes) const {
    // A pixel under opaque quads that both frames draw after all that changed there keeps its colour too.
    std::size_t from = 0;
    for (const Change& change : changes) {
        if (change.pixels.intersects(box))
            from = std::max(from, change.pairedFrom);
    }
    std::vector<IntRect> open{box};
    for (std::size_t index = _quads.size(); index-- > from && !open.empty();) {
        const DrawnQuad& quad = _quads[index];
        if (!quad.texture || !quad.pixels.intersects(box))
            continue;
        const OpaqueQuad opaque(*quad.texture, quad.look.clip, quad.look.corners);
        std::vector<IntRect> left;
        for (const IntRect& piece : open) {
            if (const IntRect covered = opaque.filled(piece); !covered.empty() && opaque.opaqueOver(covered))
                addOutside(piece, covered, left);
            else
                left.push_back(piece);
        }
        if (left.size() > MOST_HIDDEN_PIECES)
            return false;
        open = std::move(left);
    }
    return open.empty();
}

void Renderer::drawArea(const IntRect& area) {
    _batch->clear(area, _frameLook.color);
    for (const DrawnQuad& quad : _quads) {
        if (!quad.pixels.intersects(area))
            continue;
        const IntRect clip = quad.look.clip.intersection(area);
        if (quad.texture)
            _batch->add(*quad.texture, clip, quad.look.colors, quad.look.corners);
        else
            _batch->addPicture(quad.kept, clip, quad.look.corners);
    }
}

Bitmap Renderer::readPixels() const {
    return _batch ? _batch->readPixels() : Bitmap();
}

int Renderer::drawCalls() const {
    return _batch ? _batch->drawCalls() : 0;
}

void Renderer::drawObject(DisplayObject& object) {
    if (!object.visible() || object.alpha() == 0)
        return;

    const State outer = _state;
    transformBy(object.transform());
    fadeBy(object.alpha());
    _state.additive = _state.additive || object.additive();
    if (const auto* colors = std::get_if<ColorMatrixFilter>(&object.filter()))
        _state.colors = colors->then(_state.colors);
    if (const auto* glow = std::get_if<GlowFilter>(&object.filter()); glow && !_state.silhouette) {
        auto* text = dynamic_cast<TextField*>(&object);
        if (text && drawKeptGlow(*text, *glow)) {
            _state = outer;
            return;
        }
        drawGlow(object, *glow);
    }

    object.draw(*this);
    _state = outer;
}

void Renderer::drawTexture(const Texture& texture, std::uint32_t tint, Point origin, double scale) {
    // A clear picture, such as the area that takes an avatar's touches, would only cost the GPU its pixels.
    if (texture.isBlank())
        return;
    addQuad(texture, Matrix{scale, 0, 0, scale, origin.x, origin.y}.bounds(texture.contentArea()), tint);
}

void Renderer::fillRect(const Rect& area, std::uint32_t rgb) {
    addQuad(*_white, area, rgb);
}

void Renderer::clipTo(const Rect& area) {
    const Rect box = _state.matrix.bounds(area).intersection(toRect(_state.clip));
    _state.clip =
        IntRect::fromEdges(roundToInt(box.x), roundToInt(box.y), roundToInt(box.right()), roundToInt(box.bottom()));
}

void Renderer::transformBy(const Matrix& matrix) {
    _state.matrix = matrix.then(_state.matrix);
}

void Renderer::fadeBy(double alpha) {
    _state.alpha *= std::clamp(alpha, 0.0, 1.0);
}

Point Renderer::snapped(Point point) const {
    const Point onScreen = _state.matrix.apply(point);
    const auto back = _state.matrix.inverse();
    return back ? back->apply({roundHalfUp(onScreen.x), roundHalfUp(onScreen.y)}) : point;
}

void Renderer::drawGlow(DisplayObject& object, const GlowFilter& glow) {
    const State plain = _state;
    for (const GlowRing& ring : GLOW_RINGS) {
        for (int point = 0; point < GLOW_POINTS; ++point) {
            const double angle = toRadians(ring.firstAngle + 360.0 * point / GLOW_POINTS);
            const double reach = glow.blur * ring.radius * _density;
            _state.matrix.tx += reach * std::cos(angle);
            _state.matrix.ty += reach * std::sin(angle);
            _state.silhouette = glow.color;
            fadeBy(glow.alpha * ring.alpha);
            object.draw(*this);
            _state = plain;
        }
    }
}

bool Renderer::drawKeptGlow(TextField& text, const GlowFilter& glow) {
    // A picture is blended as a whole, which only comes out the same for plain colours; and whoever watches the
    // quads is shown every one of them.
    if (!_batch || _watcher || _state.additive || _state.colors != ColorMatrixFilter())
        return false;

    const double reach = glow.blur * GLOW_RINGS[0].radius * _density + GLOW_MARGIN;
    const Rect drawn = _state.matrix.bounds(text.localBounds().united(text.textBounds())).inflated(reach, reach);
    const IntRect pixels = enclosingPixels(drawn);
    if (pixels.empty() || pixels.width * pixels.height > LARGEST_KEPT_GLOW)
        return false;
    if (!toRect(pixels).intersects(toRect(_state.clip)))
        return true;

    // Moved by whole pixels, the text lies on the picture's pixels just as it would lie on the frame's.
    Matrix onPicture = _state.matrix;
    onPicture.tx -= pixels.x;
    onPicture.ty -= pixels.y;
    const GlowKey key{text.revision(),
                      fonts().revision(),
                      glow,
                      _state.alpha,
                      onPicture,
                      _density,
                      {0, 0, pixels.width, pixels.height}};
    KeptGlow& kept = _keptGlows[&text];
    if (kept.text.get() != &text || kept.key != key) {
        kept.text = &text;
        kept.key = key;
        const State frame = _state;
        _state.matrix = onPicture;
        _state.clip = key.pixels;
        kept.serial = ++_keptSerials;
        _batch->beginPicture(kept.picture, pixels.width, pixels.height);
        _intoPicture = true;
        drawGlow(text, glow);
        text.draw(*this);
        _intoPicture = false;
        _batch->endPicture();
        _state = frame;
    }
    kept.frame = _frame;

    const auto corner = [&](int across, int down) {
        return Batch::Vertex{static_cast<float>(pixels.x + across * pixels.width),
                             static_cast<float>(pixels.y + down * pixels.height),
                             static_cast<float>(across),
                             static_cast<float>(down),
                             {0xFF, 0xFF, 0xFF, 0xFF},
                             {0, 0}};
    };
    keepQuad({kept.serial, KEPT_PICTURE, _state.clip, {}, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}},
             nullptr, kept.picture);
    return true;
}

void Renderer::addQuad(const Texture& texture, const Rect& area, std::uint32_t tint) {
    if (texture.isDisposed() || !_state.matrix.bounds(area).intersects(toRect(_state.clip)))
        return;

    TextureBase& base = texture.base();
    const Rect source = Matrix::scaling(1.0 / base.width(), 1.0 / base.height()).bounds(texture.pixelRegion());
    const auto color = premultiplied(_state.silhouette.value_or(tint), _state.alpha);
    const auto corner = [&](double across, double down) {
        const Point point = _state.matrix.apply({area.x + across * area.width, area.y + down * area.height});
        return Batch::Vertex{static_cast<float>(point.x),
                             static_cast<float>(point.y),
                             static_cast<float>(source.x + across * source.width),
                             static_cast<float>(source.y + down * source.height),
                             color,
                             {switchOf(_state.silhouette.has_value()), switchOf(_state.additive)}};
    };
    const Batch::Corners corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    if (_watcher)
        _watcher(base, corners);
    if (_intoPicture) {
        _batch->add(base, _state.clip, _state.colors, corners);
        return;
    }
    keepQuad({base.serial(), static_cast<std::uint64_t>(base.revision()), _state.clip, _state.colors, corners}, &base,
             {});
}

void Renderer::keepQuad(DrawnQuad::Look look, TextureBase* texture, const Batch::Picture& kept) {
    auto [left, right] = std::minmax({look.corners[0].x, look.corners[1].x, look.corners[2].x, look.corners[3].x});
    auto [top, bottom] = std::minmax({look.corners[0].y, look.corners[1].y, look.corners[2].y, look.corners[3].y});
    // The GPU fills the pixels whose centres the quad covers, all of them inside this box.
    const IntRect pixels = enclosingPixels(Rect::fromEdges(left, top, right, bottom)).intersection(look.clip);
    _quads.push_back({std::move(look), pixels, texture, kept});
}

void Renderer::addToFingerprint(const void* data, std::size_t size) {
    for (const auto byte : std::span(static_cast<const std::uint8_t*>(data), size))
        _fingerprint = (_fingerprint ^ byte) * FINGERPRINT_PRIME;
}

} // namespace vesko
