#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Texture.h"

#include <string>

namespace vesko {

/// One rasterised picture on its way into an atlas.
struct TextureAtlasItem {
    /// Unique within one build.
    std::string name;
    /// Items that look alike may share one.
    std::shared_ptr<Bitmap> bitmap;
    /// The item's cell on its page, padding included; set by the packer.
    IntRect region;
    /// The box that all frames or states of the source share. Its x and y are minus the bitmap's place inside it.
    std::optional<IntRect> frame;
    /// The source's registration point, from the top-left of the frame, or of the bitmap when there is no frame.
    Point origin;
    /// Seconds; clip frames only.
    std::optional<double> duration;
    /// Set when the page is built.
    std::shared_ptr<Texture> texture;
};

using AtlasItems = std::vector<std::shared_ptr<TextureAtlasItem>>;

} // namespace vesko
