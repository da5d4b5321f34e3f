/*
 * Draws a tinted texture from its top left corner at (0, 0), and measures the same rectangle
 * through any matrix.
 */
#include "platform/gpu/Image.h"

#include "platform/gpu/Renderer.h"

namespace vesko {

Rect Image::boundsThrough(const Matrix& matrix) const {
    return matrix.bounds(_texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{});
}

void Image::draw(Renderer& renderer) {
    if (_texture)
        renderer.drawTexture(*_texture, _color);
}

} // namespace vesko
