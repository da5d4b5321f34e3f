#pragma once

#include "platform/gpu/Image.h"

namespace vesko {

namespace vg {
class DisplayObject;
}

/// A second, smaller rasteriser beside `DisplayConverter`.
class TextureConverter {
public:
    static constexpr double PADDING = 4;

    /// The resolution of `generateImage`; 1 at first.
    static double scaleFactor();
    static void setScaleFactor(double factor);

    /// The object from its origin on: what lies left of it or above it is cut off. `scale` has no effect.
    static std::shared_ptr<Texture> convert2Texture(const vg::DisplayObject& object, double scale = 1);
    /// The same picture, drawn only when it is first shown, from an object that nobody changes any more.
    static std::shared_ptr<Texture> convert2Texture(std::shared_ptr<const vg::DisplayObject> object, double scale = 1);
    /// The whole object with padding, the picture's top-left corner at the object's position.
    static std::shared_ptr<Image> generateImage(const vg::DisplayObject& object, double factor = scaleFactor());
};

} // namespace vesko
