#include "platform/vg/Artwork.h"

#include "platform/core/Number.h"
#include "platform/vg/Canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace vesko::vg {
namespace {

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
    return matrix == Matrix::translation(std::floor(matrix.tx), std::floor(matrix.ty));
}

bool touchesEdge(const IntRect& painted, const Bitmap& bitmap) {
    return !painted.empty() && painted.intersection(bitmap.rect().inflated(-1, -1)) != painted;
}

} // namespace

Artwork::Artwork(std::string markup, std::shared_ptr<const std::string> definitions, std::optional<Measures> measures)
    : _markup(std::move(markup)), _definitions(std::move(definitions)), _measures(measures) {}

bool Artwork::paints(Point point) const {
    const IntRect place = bounds();
    return toRect(place).contains(point) &&
           picture().pixels.alphaAt(floorToInt(point.x) - place.x, floorToInt(point.y) - place.y) > 0;
}

void Artwork::draw(Bitmap& target, const Paint& paint) const {
    if (bounds().empty()) {
        return;
    }
    if (paint.quality == Quality::Fast || isWholePixelMove(paint.matrix)) {
        Canvas(target, paint).drawBitmap(picture().pixels, bounds().x, bounds().y);
        return;
    }
    const Rect reach = paint.matrix.bounds(toRect(bounds().inflated(SMOOTHING_REACH, SMOOTHING_REACH)));
    const IntRect area = enclosingPixels(reach).intersection(target.rect());
    Paint inPlace = paint;
    inPlace.matrix = {};
    Canvas(target, inPlace).drawBitmap(render(paint.matrix, area), area.x, area.y);
}

const Artwork::Rendering& Artwork::picture() const {
    if (_picture) {
        return *_picture;
    }
    _picture.emplace();
    const IntRect shapes = enclosingPixels(outline());
    if (shapes.empty()) {
        return *_picture;
    }
    for (const int margin : MARGINS) {
        const IntRect area = shapes.inflated(margin, margin).intersection(LARGEST_AREA);
        const Bitmap pixels = render({}, area);
        const IntRect painted = pixels.opaqueBounds();
        *_picture = {pixels.cropped(painted), painted.empty() ? IntRect{} : painted.moved(area.x, area.y)};
        if (!touchesEdge(painted, pixels)) {
            break;
        }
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

Bitmap Artwork::render(const Matrix& matrix, const IntRect& area) const {
    Bitmap pixels(area.width, area.height);
    if (pixels.isEmpty()) {
        return pixels;
    }
    const Handle handle = parse(document(matrix.then(Matrix::translation(-area.x, -area.y)), area.width, area.height));
    if (handle) {
        const RsvgRectangle viewport{0, 0, toRect(area).width, toRect(area).height};
        rsvg_handle_render_document(handle.get(), Canvas(pixels).context(), &viewport, nullptr);
    }
    return pixels;
}

} // namespace vesko::vg
