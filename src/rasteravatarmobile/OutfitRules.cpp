/*
 * Works out the outfit that results from putting one item on. `putOn` first clears what cannot be
 * worn, then takes one of three paths by the item's map entry: none, toggle or replacement.
 * Whatever path was taken, basic groups left bare are then filled from the defaults. The functions
 * work on lists passed by value or reference and keep no state between calls.
 */
#include "rasteravatarmobile/OutfitRules.h"

#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"

namespace vesko::OutfitRules {
namespace {

using RasterAvatarDataUtil::isWearable;

constexpr std::array<std::string_view, 2> FULL_BODY_TYPES{"FULL", "FULP"};

void dropUnwearable(UserAssetList& outfit) {
    std::erase_if(outfit, [](const auto& record) { return !isWearable(record); });
}

/// Drops the records whose entry passes `test`.
void takeOff(UserAssetList& outfit, auto test) {
    // Records without an entry stay, whatever the test, so group rules cannot remove them.
    std::erase_if(outfit, [&](const auto& record) {
        const auto entry = entryOf(record);
        return entry && test(*entry);
    });
}

bool takeOffByName(UserAssetList& outfit, const OptionalText& name) {
    return std::erase_if(outfit, [&](const auto& record) { return record->asset->name == name; }) > 0;
}

// Taking off by name comes first: if the item was worn, the click ends there and nothing is added.
// Otherwise it takes the place of its own group only, without regard to `erases`, and goes to the
// front of the list.
void toggle(UserAssetList& outfit, const std::shared_ptr<UserAsset>& item, const ItemDescription& entry) {
    if (takeOffByName(outfit, item->asset->name))
        return;
    takeOff(outfit, [&](const ItemDescription& worn) { return worn.group == entry.group; });
    outfit.insert(outfit.begin(), item);
}

void replace(UserAssetList& outfit, const std::shared_ptr<UserAsset>& item, const ItemDescription& entry) {
    // Clashes count in both directions. If the new item erases BOTTOM, worn bottoms go; if a worn
    // item erases the new item's group, that worn item goes too.
    takeOff(outfit, [&](const ItemDescription& worn) {
        return worn.group == entry.group || entry.erases(worn.group) || worn.erases(entry.group);
    });
    outfit.push_back(item);
}

// A group also counts as covered when something worn erases it. An item in TOP that erases BOTTOM
// therefore keeps a default bottom from being added under it.
bool covers(const UserAssetList& outfit, std::string_view group) {
    return std::ranges::any_of(outfit, [group](const auto& record) {
        const auto entry = entryOf(record);
        return entry && (entry->group == group || entry->erases(group));
    });
}

UserAssetList withBasicGroupsFilled(const UserAssetList& outfit, const DefaultItemSet& defaults) {
    UserAssetList filled = outfit;
    // Coverage is judged on `outfit`, not on `filled`, so a default added for one group does not
    // count as cover for a later one. An empty default slot leaves its group bare.
    for (const auto& [group, slot] : BASIC_GROUPS) {
        if (defaults.*slot && !covers(outfit, group))
            filled.push_back(defaults.*slot);
    }
    return filled;
}

} // namespace

ItemDescriptionPtr entryOf(const std::shared_ptr<UserAsset>& record) {
    if (!isWearable(record) || !genderNamed(textOf(record->asset->gender)))
        return nullptr;
    return RasterAvatarItemFactory::getInstance().getData(textOf(record->asset->gender), textOf(record->asset->type));
}

UserAssetList putOn(const std::shared_ptr<UserAsset>& item, UserAssetList worn, const DefaultItemSet& defaults,
                    bool force) {
    if (!isWearable(item))
        return worn;

    const bool isAccessory = isOneOf(textOf(item->asset->type), RasterAvatarDataUtil::TOGGLE_ITEM_LIST);
    // An accessory put on over a full-body item discards the whole worn list, not just that item,
    // and starts again from the defaults.
    if (isAccessory && RasterAvatarDataUtil::checkIfItemTypeListHas(FULL_BODY_TYPES, worn))
        worn = {defaults.TOP, defaults.BOTTOM, defaults.SHOE, defaults.HAIR, defaults.BOARD};
    // Must come before the steps below, because `takeOffByName` reads `record->asset` without a
    // check.
    dropUnwearable(worn);

    const auto entry = entryOf(item);
    // With no entry there is no group to compare, so only a record of the same name is replaced.
    if (!entry) {
        takeOffByName(worn, item->asset->name);
        worn.push_back(item);
    } else if (entry->toggle && !force) {
        toggle(worn, item, *entry);
    } else {
        replace(worn, item, *entry);
    }
    return withBasicGroupsFilled(worn, defaults);
}

} // namespace vesko::OutfitRules
