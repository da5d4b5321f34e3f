#include "platform/gpu/MadePicture.h"

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Texture.h"

#include <cairo.h>

namespace vesko {

namespace {

Bitmap paintPixels(const IntRect& pixels, double density, const std::function<void(cairo_t*)>& paint) {
    Bitmap bitmap(pixels.width, pixels.height);
    if (bitmap.isEmpty())
        return bitmap;

    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.editPremultiplied().data());
    const int stride = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, -pixels.x, -pixels.y);
    cairo_scale(cairo, density, density);
    paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

} // namespace

void MadePicture::draw(Renderer& renderer, const Rect& area, const std::function<void(cairo_t*)>& paint,
                       std::uint32_t tint, Point offset) {
    if (area.empty())
        return;
    if (!_texture || _area != area || _density != renderer.density()) {
        _area = area;
        _density = renderer.density();
        // A clear pixel all round keeps the edges smooth when the picture is turned or stretched.
        const IntRect pixels = enclosingPixels(Matrix::scaling(_density, _density).bounds(area)).inflated(1, 1);
        _origin = {pixels.x / _density, pixels.y / _density};
        _texture = Texture::fromBitmap(paintPixels(pixels, _density, paint), {.scale = _density});
    }
    renderer.drawTexture(*_texture, tint, _origin + offset);
}

} // namespace vesko
