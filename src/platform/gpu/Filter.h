#pragma once

#include "platform/gpu/ColorMatrixFilter.h"

#include <cstdint>
#include <variant>

namespace vesko {

/// A halo of one colour behind an object.
struct GlowFilter {
    std::uint32_t color = 0x000000;
    double alpha = 1;
    /// How far the halo reaches, in design pixels.
    double blur = 2;

    bool operator==(const GlowFilter&) const = default;
};

/// An object has at most one filter.
using Filter = std::variant<std::monostate, ColorMatrixFilter, GlowFilter>;

} // namespace vesko
