#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vesko::bake::avatar {

/// One colour and its relatives, each 0xRRGGBB.
struct Shades {
    std::uint32_t light = 0;
    std::uint32_t fill = 0;
    std::uint32_t dark = 0;
    std::uint32_t line = 0;
};

/// Shades by the role that they play in a drawing: "main", "trim", "skin" and so on.
using Colors = std::map<std::string, Shades>;

/// From "#RRGGBB", whose relatives are worked out, or from all four as "light fill dark line".
Shades parseShades(std::string_view text);

/// The style sheet and gradients behind the classes that drawings paint with, as SVG markup.
std::string paintsOf(const Colors& colors);

} // namespace vesko::bake::avatar
