/*
 * Builds a wardrobe entry from one owned copy, turning the optional texts of its asset into plain
 * strings.
 */
#include "module/inventory/MobileInventoryItem.h"

#include "client/entity/UserAsset.h"

namespace vesko {

namespace {

constexpr int LUXURY_MARKER = 5;
constexpr int LIMITED_MARKER = 6;

} // namespace

// Members are initialised in the order of their declaration, so `id` and `purchaseType` are read
// before `copy` is moved from, and `asset` has to go through `userAsset`.
MobileInventoryItem::MobileInventoryItem(std::shared_ptr<UserAsset> copy)
    : id(copy->id), purchaseType(copy->purchaseType), userAsset(std::move(copy)), asset(userAsset->asset) {
    name = asset->name.value_or("");
    displayName = asset->displayName.value_or("");
    pathUrl = asset->pathUrl.value_or("");
    price = asset->price;
    ecoinPrice = asset->ecoinPrice;
    rarity = asset->rarity;
    rarePoints = asset->rarePoints;
    luxury = asset->typeMarker == LUXURY_MARKER ? 1 : 0;
    limited = asset->typeMarker == LIMITED_MARKER ? 1 : 0;
}

} // namespace vesko
