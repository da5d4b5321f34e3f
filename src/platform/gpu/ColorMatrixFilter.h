#pragma once

#include <array>

namespace vesko {

/// Makes each of red, green and blue a weighted sum of the three plus an offset, all from 0 to 1. Alpha is kept.
struct ColorMatrixFilter {
    /// One row per resulting channel: the weights of red, green and blue, then the offset.
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// -1 is grey, 0 changes nothing, 1 doubles the saturation.
    static ColorMatrixFilter saturation(double amount);
    /// -1 is black, 0 changes nothing, 1 is white.
    static ColorMatrixFilter brightness(double amount);

    /// This filter first, then `next`.
    ColorMatrixFilter then(const ColorMatrixFilter& next) const;
    bool operator==(const ColorMatrixFilter&) const = default;
};

} // namespace vesko
