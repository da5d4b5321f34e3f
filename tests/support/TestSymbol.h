#pragma once

#include "platform/vg/SymbolReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vesko {

/// The symbol in a piece of SVG, as a `T`. Throws, and so fails the test, when it is unreadable or no `T`.
template <class T = vg::DisplayObject>
std::shared_ptr<T> symbolFrom(std::string_view svg, std::string_view className = "") {
    const auto symbol = vg::readSymbol(svg, className);
    auto typed = symbol ? std::dynamic_pointer_cast<T>(*symbol) : nullptr;
    if (!typed) {
        throw std::runtime_error("not the expected symbol: " + symbol.error());
    }
    return typed;
}

/// An SVG rectangle.
inline std::string box(double x, double y, double width, double height, std::string_view fill = "#f00") {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, width, height, fill);
}

inline constexpr std::uint32_t RED = 0xFFFF0000;
inline constexpr std::uint32_t GREEN = 0xFF00FF00;
inline constexpr std::uint32_t BLUE = 0xFF0000FF;

} // namespace vesko
