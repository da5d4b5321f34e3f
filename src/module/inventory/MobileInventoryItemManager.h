#pragma once

#include "module/inventory/MobileInventoryItem.h"

#include <map>
#include <string_view>
#include <vector>

namespace vesko {

/// The owned items of one opening of the wardrobe, one entry per distinct item, filed by sub-type.
class MobileInventoryItemManager {
public:
    using Entries = std::vector<std::shared_ptr<MobileInventoryItem>>;

    /// Copies without an asset, of a type that no sub-type holds, and pets are left out.
    explicit MobileInventoryItemManager(const std::vector<std::shared_ptr<UserAsset>>& copies);

    /// The sub-type's entries sorted by the key, largest first and then by id. An unknown key sorts as "new", and an
    /// unknown sub-type gives an empty list. The next call for the sub-type may reorder it.
    Entries getList(std::string_view subType, std::string_view sortKey);

private:
    std::map<std::string, Entries, std::less<>> _lists;
};

} // namespace vesko
