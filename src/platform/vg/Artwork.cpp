/*
 * Draws SVG markup into bitmaps with librsvg, doing as little of that slow work as it can.
 * document() wraps the markup in a complete SVG that carries the transform, and render() parses
 * and paints it for one area. picture() holds the drawing at scale 1, made on first use, which
 * also gives the bounds when no measures were passed in. draw() reuses that picture where it can
 * and otherwise renders anew through the matrix. When there is a store of renderings, both look
 * there first.
 */
#include "platform/vg/Artwork.h"

#include "platform/core/Number.h"
#include "platform/vg/Canvas.h"
#include "platform/vg/Renderings.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace vesko::vg {
namespace {

// Centred on the origin and no larger than render() accepts, so an area clipped to it is not
// refused for its size.
constexpr IntRect LARGEST_AREA{-Bitmap::MAX_SIDE / 2, -Bitmap::MAX_SIDE / 2, Bitmap::MAX_SIDE, Bitmap::MAX_SIDE};

/// The room left around an outline for what filters and pointed corners paint beyond it, tried in turn.
constexpr int MARGINS[] = {24, 96, 256};

/// Smoothing reaches this far past the bounds that were measured at scale 1.
constexpr int SMOOTHING_REACH = 1;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Handle parse(const std::string& document) {
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    return {rsvg_handle_new_from_data(bytes, document.size(), nullptr), &g_object_unref};
}

bool isWholePixelMove(const Matrix& matrix) {
    // Any scale, turn or fraction makes the two differ: a tx of 2.5 is compared with 2.
    return matrix == Matrix::translation(std::floor(matrix.tx), std::floor(matrix.ty));
}

bool touchesEdge(const IntRect& painted, const Bitmap& bitmap) {
    // In a bitmap of 10 by 10 the inner rectangle runs from 1 to 9, so paint in column 0 is lost
    // in the intersection and the two differ.
    return !painted.empty() && painted.intersection(bitmap.rect().inflated(-1, -1)) != painted;
}

} // namespace

Artwork::Artwork(std::string markup, std::shared_ptr<const std::string> definitions, std::optional<Measures> measures)
    : _markup(std::move(markup)), _definitions(std::move(definitions)), _measures(measures) {}

bool Artwork::paints(Point point) const {
    const IntRect place = bounds();
    // The bounds are tested first, so with measures given a miss needs no drawing.
    return toRect(place).contains(point) &&
           picture().pixels.alphaAt(floorToInt(point.x) - place.x, floorToInt(point.y) - place.y) > 0;
}

void Artwork::draw(Bitmap& target, const Paint& paint) const {
    if (bounds().empty()) {
        return;
    }
    // A move by whole pixels leaves the pixels as they are, so the picture can be laid down
    // directly; Fast accepts resampling it.
    if (paint.quality == Quality::Fast || isWholePixelMove(paint.matrix)) {
        Canvas(target, paint).drawBitmap(picture().pixels, bounds().x, bounds().y);
        return;
    }
    const Rect reach = paint.matrix.bounds(toRect(bounds().inflated(SMOOTHING_REACH, SMOOTHING_REACH)));
    // Only the part that falls on the target is rendered. If none does, render() gives an empty
    // bitmap, which drawBitmap skips.
    const IntRect area = enclosingPixels(reach).intersection(target.rect());
    Paint inPlace = paint;
    // The matrix is already in the rendered pixels and must not apply twice; opacity and blend
    // mode are still left to the canvas.
    inPlace.matrix = {};
    Canvas(target, inPlace).drawBitmap(render(paint.matrix, area), area.x, area.y);
}

const Artwork::Rendering& Artwork::picture() const {
    if (_picture) {
        return *_picture;
    }
    Renderings* store = renderings();
    // The picture follows from the artwork alone, and from how far it is looked for around the outline.
    const std::string key =
        store ? renderingKey(fmt::format("picture {}\n{}", fmt::join(MARGINS, " "), document({}, 1, 1)))
              : std::string();
    if (std::optional<vg::Rendering> kept = store ? store->find(key) : std::nullopt) {
        const IntRect place{kept->x, kept->y, kept->pixels.width(), kept->pixels.height()};
        _picture = {std::move(kept->pixels), place.empty() ? IntRect{} : place};
        return *_picture;
    }
    // Set before measuring, so that artwork without an outline gets an empty picture and is not
    // measured again.
    _picture.emplace();
    const IntRect shapes = enclosingPixels(outline());
    for (const int margin : shapes.empty() ? std::span<const int>() : std::span(MARGINS)) {
        const IntRect area = shapes.inflated(margin, margin).intersection(LARGEST_AREA);
        // These trial drawings stay out of the store; only the cropped result is kept, under the
        // picture's own key.
        const Bitmap pixels = render({}, area, false);
        const IntRect painted = pixels.opaqueBounds();
        *_picture = {pixels.cropped(painted), painted.empty() ? IntRect{} : painted.moved(area.x, area.y)};
        // Paint at the edge may go on beyond it, so the next wider margin is tried. After the
        // widest, the result stands as it is.
        if (!touchesEdge(painted, pixels)) {
            break;
        }
    }
    if (store) {
        store->keep(key, {_picture->pixels, _picture->place.x, _picture->place.y});
    }
    return *_picture;
}

std::string Artwork::document(const Matrix& matrix, int width, int height) const {
    // The transform goes into the document: librsvg cuts filters and translucent groups off at the viewport.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" font-family="Quicksand" font-weight="bold">{})"
                       R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
                       width, height, _definitions ? std::string_view(*_definitions) : "", matrix.a, matrix.b, matrix.c,
                       matrix.d, matrix.tx, matrix.ty, _markup);
}

Rect Artwork::outline() const {
    if (_measures) {
        return _measures->outline;
    }
    const Handle handle = parse(document({}, 1, 1));
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, nullptr)) {
        return {};
    }
    return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap Artwork::render(const Matrix& matrix, const IntRect& area, bool keep) const {
    if (area.width < 1 || area.height < 1 || area.width > Bitmap::MAX_SIDE || area.height > Bitmap::MAX_SIDE) {
        return {};
    }
    // After the matrix, the area's corner is moved to the bitmap's origin: an area at (30, -5)
    // adds a move of (-30, 5).
    const std::string text = document(matrix.then(Matrix::translation(-area.x, -area.y)), area.width, area.height);
    Renderings* store = keep ? renderings() : nullptr;
    const std::string key = store ? renderingKey(text) : std::string();
    // A kept drawing of another size is passed over, and the artwork is drawn again.
    if (std::optional<vg::Rendering> kept = store ? store->find(key) : std::nullopt;
        kept && kept->pixels.width() == area.width && kept->pixels.height() == area.height) {
        return std::move(kept->pixels);
    }
    Bitmap pixels(area.width, area.height);
    // Unreadable markup gives a null handle and leaves the new bitmap as it was made.
    if (const Handle handle = parse(text)) {
        const RsvgRectangle viewport{0, 0, toRect(area).width, toRect(area).height};
        rsvg_handle_render_document(handle.get(), Canvas(pixels).context(), &viewport, nullptr);
    }
    if (store) {
        store->keep(key, {pixels});
    }
    return pixels;
}

} // namespace vesko::vg
