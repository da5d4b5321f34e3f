/*
 * Groups the owned copies by sub-type, with one counted entry per asset name, and hands the groups
 * out sorted. The constructor files each copy through MobileInventoryConfig. getList then sorts
 * the stored list in place and returns a copy of it, whose entries are shared with the store.
 */
#include "module/inventory/MobileInventoryItemManager.h"

#include "client/entity/UserAsset.h"
#include "module/inventory/MobileInventoryConfig.h"

#include <algorithm>
#include <tuple>

namespace vesko {

namespace {

/// The value that a sort key puts first when it is largest.
int keyOf(const MobileInventoryItem& entry, std::string_view sortKey) {
    if (sortKey == "purchaseType")
        return entry.purchaseType;
    if (sortKey == "limited")
        return entry.limited;
    if (sortKey == "luxury")
        return entry.luxury;
    if (sortKey == "rarePoints")
        return entry.rarePoints;
    // "new" ends here, so the highest id comes first.
    return entry.id;
}

} // namespace

MobileInventoryItemManager::MobileInventoryItemManager(const std::vector<std::shared_ptr<UserAsset>>& copies) {
    for (const std::string_view subType : MobileInventoryConfig::TYPES)
        _lists.emplace(subType, Entries());

    for (const auto& copy : copies) {
        if (!copy || !copy->asset)
            continue;
        // Lists exist for the sub-types in TYPES alone, so a pet, though it has a sub-type, finds
        // none.
        const auto list = _lists.find(MobileInventoryConfig::getSubType(copy->asset->type.value_or("")));
        if (list == _lists.end())
            continue;
        const std::string name = copy->asset->name.value_or("");
        Entries& entries = list->second;
        // A later copy only raises `cnt`; the entry keeps the id and purchase type of the first.
        // Within a sub-type, assets without a name count as one item.
        if (const auto same = std::ranges::find(entries, name, [](const auto& entry) { return entry->name; });
            same != entries.end())
            ++(*same)->cnt;
        else
            entries.push_back(std::make_shared<MobileInventoryItem>(copy));
    }
}

MobileInventoryItemManager::Entries MobileInventoryItemManager::getList(std::string_view subType,
                                                                        std::string_view sortKey) {
    const auto list = _lists.find(subType);
    if (list == _lists.end())
        return {};
    // Copies have distinct ids, so the order is total.
    std::ranges::sort(list->second, [sortKey](const auto& a, const auto& b) {
        // By "limited", entries with (limited, id) of (0, 9), (1, 3) and (0, 4) come out as ids 3,
        // 9, 4.
        return std::tuple(keyOf(*a, sortKey), a->id) > std::tuple(keyOf(*b, sortKey), b->id);
    });
    return list->second;
}

} // namespace vesko
