#pragma once

#include "platform/gpu/Texture.h"
#include "platform/vg/Container.h"

namespace vesko {

/// The size and placing of a vector object's picture. It is settled first and drawn later, so that a sprite's picture
/// keeps the room of the children that are taken out in between.
class RasterFrame {
public:
    /// `padding` is shared between the two sides. A `scale` of 0 is the converter's own.
    RasterFrame(const vg::DisplayObject& object, double padding, double scale);

    /// The picture's top-left corner in the object's own space.
    Point corner() const { return {_area.x, _area.y}; }
    double scale() const { return _scale; }

    /// The object with the children that it has now.
    Bitmap draw() const;
    std::shared_ptr<Texture> makeTexture() const { return Texture::fromBitmap(draw(), {.scale = _scale}); }

private:
    const vg::DisplayObject& _object;
    Rect _area;
    double _scale;
};

/// Takes the children that become objects of their own out of a vector object, and returns them in order: its sprites,
/// buttons and dynamic texts, and its pictures too when `withPictures`.
std::vector<std::shared_ptr<vg::DisplayObject>> takeParts(vg::DisplayObject& object, bool withPictures);

} // namespace vesko
