#pragma once

#include "platform/gpu/DisplayObject.h"

namespace vesko {

/// A rectangle of one colour. It needs no texture, and takes touches at any alpha.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb) : _area{0, 0, width, height}, _color(rgb) {}

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { changeTo(_color, rgb); }

    Rect boundsThrough(const Matrix& matrix) const override { return matrix.bounds(_area); }
    void draw(Renderer& renderer) override;

private:
    Rect _area;
    std::uint32_t _color;
};

} // namespace vesko
