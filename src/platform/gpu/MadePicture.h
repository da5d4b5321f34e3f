#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vesko {

class Renderer;
class Texture;

namespace vg {
class Canvas;
}

/// A picture that Cairo paints at the screen's density when it is first drawn, and again after it has been forgotten.
class MadePicture {
public:
    /// `paint` works in design pixels and stays within `area`. The picture is drawn moved by `offset`.
    void draw(Renderer& renderer, const Rect& area, const std::function<void(vg::Canvas&)>& paint,
              std::uint32_t tint = 0xFFFFFF, Point offset = {});
    void forget() { _texture.reset(); }

private:
    std::shared_ptr<Texture> _texture;
    Rect _area;
    double _density = 0;
    Point _origin;
};

} // namespace vesko
