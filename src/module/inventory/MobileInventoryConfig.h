#pragma once

#include <array>
#include <string_view>

namespace vesko::MobileInventoryConfig {

/// The sub-types that the wardrobe shows, in the order of its strips.
inline constexpr std::array<std::string_view, 11> TYPES{
    "hair", "top", "bottom", "outfits", "costumes", "shoes", "board", "body", "face", "hair_a", "earrings",
};

/// Pets are filed here and shown nowhere.
inline constexpr std::string_view PET = "pet";

/// The sub-type of an item type code, compared whole and case-sensitively; empty for a code that no sub-type holds.
std::string_view getSubType(std::string_view type);

} // namespace vesko::MobileInventoryConfig
