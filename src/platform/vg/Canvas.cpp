/*
 * Paints onto a bitmap through a cairo context that works directly on the bitmap's pixels, without
 * a copy. The target must therefore outlive the canvas. Matrix and blend mode are set once, while
 * opacity is multiplied into each colour and bitmap drawn.
 */
#include "platform/vg/Canvas.h"

namespace vesko::vg {
namespace {

cairo_surface_t* surfaceOver(const Bitmap& bitmap) {
    // Cairo has no read-only surfaces; it writes only to the one that the context is made for.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.premultiplied().data()));
    const int stride = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride);
}

} // namespace

Canvas::Canvas(Bitmap& target, const Paint& paint) : _alpha(paint.alpha) {
    target.editPremultiplied();
    cairo_surface_t* surface = surfaceOver(target);
    _context = cairo_create(surface);
    // The context holds its own reference to the surface, so this one can go.
    cairo_surface_destroy(surface);

    const Matrix& m = paint.matrix;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(_context, &matrix);
    cairo_set_operator(_context, paint.blendMode == BlendMode::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
}

void Canvas::setColor(std::uint32_t rgb, double alpha) {
    // 0xFF8000 gives red 1, green 128 / 255 and blue 0.
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(_context, channel(16), channel(8), channel(0), alpha * _alpha);
}

void Canvas::drawBitmap(const Bitmap& source, double x, double y) {
    if (source.isEmpty()) {
        return;
    }
    cairo_surface_t* surface = surfaceOver(source);
    cairo_set_source_surface(_context, surface, x, y);
    cairo_pattern_set_filter(cairo_get_source(_context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(_context, _alpha);
    // Replacing the source makes the context let go of the surface over `source`, whose pixels may
    // not outlive this call. The colour is black afterwards.
    setColor(0);
    cairo_surface_destroy(surface);
}

} // namespace vesko::vg
