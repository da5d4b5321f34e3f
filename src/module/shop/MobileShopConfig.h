#pragma once

#include <array>
#include <string_view>

namespace vesko::MobileShopConfig {

/// The shop's tabs, in the order of the strip.
inline constexpr std::array<std::string_view, 8> TABS{
    "hair", "top", "bottom", "outfits", "costumes", "shoes", "board", "acc",
};

/// The tab of an item type code, compared whole and case-sensitively; empty for a code that no tab holds.
std::string_view getType(std::string_view type);

} // namespace vesko::MobileShopConfig
