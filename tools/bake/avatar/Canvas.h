#pragma once

#include "platform/bitmap/Bitmap.h"

#include <cairo.h>

#include <functional>

namespace vesko::bake::avatar {

/// All the room that an avatar may take, around its feet.
inline constexpr IntRect AVATAR_SPACE{-64, -168, 128, 180};

using Painter = std::function<void(cairo_t*)>;

/// A picture of the given size, with the point (`centreX`, `centreY`) of what `paint` paints in its middle.
Bitmap render(int width, int height, double scale, double centreX, double centreY, const Painter& paint);

/// What is painted within `AVATAR_SPACE` at true size, cut to its pixels.
struct Cutout {
    Bitmap pixels;
    /// In avatar coordinates.
    IntRect area;

    static Cutout of(const Painter& paint);
    bool operator==(const Cutout&) const = default;
};

} // namespace vesko::bake::avatar
