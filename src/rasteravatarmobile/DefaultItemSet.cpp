/*
 * Sorts records into the five default slots, either by item-map group or by item type.
 */
#include "rasteravatarmobile/DefaultItemSet.h"

#include "rasteravatarmobile/OutfitRules.h"

namespace vesko {
namespace {

DefaultItemSet::Slot* slotForType(DefaultItemSet& set, std::string_view type) {
    if (type == "PANT")
        return &set.BOTTOM;
    if (isOneOf(type, OutfitRules::HAIR_TYPES))
        return &set.HAIR;
    if (type == "SHRT")
        return &set.TOP;
    if (type == "SHOE" || type == "SHO2")
        return &set.SHOE;
    // Any type that begins with "AIR" is a board; an unknown type gets no slot and is ignored.
    return type.starts_with("AIR") ? &set.BOARD : nullptr;
}

} // namespace

void DefaultItemSet::setDefault(const std::shared_ptr<UserAsset>& record) {
    const auto entry = OutfitRules::entryOf(record);
    for (const auto& [group, slot] : OutfitRules::BASIC_GROUPS) {
        // This overwrites without asking, so of two records in one group the later stays.
        if (entry && entry->group == group)
            this->*slot = record;
    }
}

void DefaultItemSet::setDefaultItem(const std::shared_ptr<UserAsset>& record, bool overwrite) {
    // An access level above 0 keeps an item out of the defaults, even with `overwrite`.
    if (!RasterAvatarDataUtil::isWearable(record) || record->asset->accessLevel > 0)
        return;
    Slot* slot = slotForType(*this, textOf(record->asset->type));
    if (slot && (overwrite || !*slot))
        *slot = record;
}

} // namespace vesko
