#pragma once

#include <string_view>

namespace vesko::bake {

/// Catches the slips that librsvg passes over in silence: it draws a path only up to its first mistake, and takes a
/// mistyped colour for black. Throws `BakeError`.
void checkArtworkAttribute(std::string_view name, std::string_view value);

} // namespace vesko::bake
