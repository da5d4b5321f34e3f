/*
 * Paints a picture into a texture when needed and reuses it while the area and density stay the
 * same.
 */
#include "platform/gpu/MadePicture.h"

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Texture.h"
#include "platform/vg/Canvas.h"

namespace vesko {

void MadePicture::draw(Renderer& renderer, const Rect& area, const std::function<void(vg::Canvas&)>& paint,
                       std::uint32_t tint, Point offset) {
    if (area.empty())
        return;
    // A change in what paint draws is not noticed here; the owner has to call forget.
    if (!_texture || _area != area || _density != renderer.density()) {
        _area = area;
        _density = renderer.density();
        // A clear pixel all round keeps the edges smooth when the picture is turned or stretched.
        const Matrix scaling = Matrix::scaling(_density, _density);
        // At density 2, an area 10 wide from 0 covers pixels -1 to 21, so the origin is -0.5.
        const IntRect pixels = enclosingPixels(scaling.bounds(area)).inflated(1, 1);
        _origin = {pixels.x / _density, pixels.y / _density};

        Bitmap bitmap(pixels.width, pixels.height);
        {
            // The inner scope ends the canvas before its bitmap is moved into the texture.
            vg::Canvas canvas(bitmap, {.matrix = scaling.then(Matrix::translation(-pixels.x, -pixels.y))});
            paint(canvas);
        }
        _texture = Texture::fromBitmap(std::move(bitmap), {.scale = _density});
    }
    renderer.drawTexture(*_texture, tint, _origin + offset);
}

} // namespace vesko
