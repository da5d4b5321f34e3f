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
      _white(Texture::fromBitmap(Bitmap(1, 1, 0xFFFFFFFF))) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Stage& stage, int width, int height) {
    const Matrix stretch = Matrix::scaling(1.0 * width / stage.stageWidth(), 1.0 * height / stage.stageHeight());
    _density = std::max(stretch.a, stretch.d);
    _state = {.matrix = stretch, .clip = {0, 0, width, height}};
    if (_batch) {
        _batch->begin(width, height, stage.color());
    } else {
        const std::array<std::uint32_t, 3> frame{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                                 stage.color()};
        _fingerprint = FINGERPRINT_START;
        addToFingerprint(frame.data(), sizeof(frame));
    }
}

void Renderer::endFrame() {
    if (!_batch)
        return;
    _batch->end();
    std::erase_if(_keptGlows, [this](const auto& entry) {
        if (entry.second.frame == _frame && entry.second.text)
            return false;
        Batch::forget(entry.second.picture);
        return true;
    });
    ++_frame;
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
        _batch->beginPicture(kept.picture, pixels.width, pixels.height);
        drawGlow(text, glow);
        text.draw(*this);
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
    _batch->addPicture(kept.picture, _state.clip, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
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
    if (_batch) {
        _batch->add(base, _state.clip, _state.colors, corners);
        return;
    }
    const std::array<std::uint64_t, 2> picture{base.serial(), static_cast<std::uint64_t>(base.revision())};
    addToFingerprint(picture.data(), sizeof(picture));
    addToFingerprint(&_state.clip, sizeof(_state.clip));
    addToFingerprint(_state.colors.rows.data(), sizeof(_state.colors.rows));
    addToFingerprint(corners.data(), sizeof(corners));
}

void Renderer::addToFingerprint(const void* data, std::size_t size) {
    for (const auto byte : std::span(static_cast<const std::uint8_t*>(data), size))
        _fingerprint = (_fingerprint ^ byte) * FINGERPRINT_PRIME;
}

} // namespace vesko
