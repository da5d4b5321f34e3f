#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"

namespace vesko {

/// Shows a texture, at the texture's size. Without one it has no size and draws nothing.
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture = nullptr) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture) { changeTo(_texture, std::move(texture)); }

    /// The tint, 0xRRGGBB, by which the pixels are multiplied.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { changeTo(_color, rgb); }

    Rect boundsThrough(const Matrix& matrix) const override;
    void draw(Renderer& renderer) override;

private:
    std::shared_ptr<Texture> _texture;
    std::uint32_t _color = 0xFFFFFF;
};

} // namespace vesko
