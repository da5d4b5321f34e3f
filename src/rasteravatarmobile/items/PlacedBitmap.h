#pragma once

#include "platform/bitmap/Bitmap.h"

#include <string>

namespace vesko {

/// One of an avatar's bitmaps, with its place relative to the feet.
struct PlacedBitmap {
    std::string name;
    Bitmap pixels;
    /// Where the top-left pixel lies. Mirroring negates `x` along with the scale; the pixels always face left.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double alpha = 1;
    bool visible = true;

    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }
    /// `x` as it is while the bitmap is not mirrored.
    double unmirroredX() const { return x * scaleX; }
};

} // namespace vesko
