#pragma once

#include "client/entity/Record.h"
#include "client/entity/UserAsset.h"

namespace vesko {

/// One of a player's catalogues, with the items in it.
struct UserCatalog final : Record<UserCatalog> {
    static constexpr std::string_view TAG = "uc";
    static constexpr int INVENTORY_CODE_NORMAL = 0;
    static constexpr int INVENTORY_CODE_FAVORITE = 1;

    OptionalText type;
    OptionalText catalogName;
    RecordList<UserAsset> userAssetsList;

    static void describe(auto& form, auto& self) {
        form.attribute("ct", self.type);
        form.attribute("cn", self.catalogName);
        form.children(self.userAssetsList);
    }
};

} // namespace vesko
