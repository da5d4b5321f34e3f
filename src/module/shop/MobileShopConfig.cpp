#include "module/shop/MobileShopConfig.h"

#include "module/inventory/MobileInventoryConfig.h"

#include <algorithm>

namespace vesko::MobileShopConfig {

namespace {

/// The wardrobe's accessory sub-types, which the shop keeps under one tab.
constexpr std::string_view ACCESSORIES[] = {"body", "face", "hair_a", "earrings"};

} // namespace

// The wardrobe files the same codes, with the accessories split up.
std::string_view getType(std::string_view type) {
    const std::string_view subType = MobileInventoryConfig::getSubType(type);
    if (std::ranges::find(ACCESSORIES, subType) != std::end(ACCESSORIES))
        return "acc";
    return subType == MobileInventoryConfig::PET ? std::string_view() : subType;
}

} // namespace vesko::MobileShopConfig
