#pragma once

#include "platform/bitmap/Bitmap.h"

#include <array>
#include <variant>

namespace vesko::vg {

/// A blurred copy of the object's outline, in one colour, behind it.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1; ///< How often the blur is applied.

    bool operator==(const GlowFilter&) const = default;
};

/// A glow that is moved away from the object.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45; ///< Degrees, clockwise from the x axis.
    GlowFilter shade{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 1};

    bool operator==(const DropShadowFilter&) const = default;
};

/// Rows for red, green, blue and alpha, each with four factors in that order and an offset from 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;

/// How many pixels beyond its input the filter paints.
int reachOf(const Filter& filter);
/// Filters in place; the caller leaves `reachOf` pixels free around the drawing.
void applyFilter(const Filter& filter, Bitmap& pixels);

} // namespace vesko::vg
