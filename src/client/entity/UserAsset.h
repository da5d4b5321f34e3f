#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"

namespace vesko {

/// One item that a player owns, worn or in the inventory.
struct UserAsset final : Record<UserAsset> {
    static constexpr std::string_view TAG = "ust";

    int id = 0; ///< The id of this copy, not of the catalogue item.
    OptionalText colorTransform;
    int quantity = 0;
    int inventoryCode = 0; ///< One of UserCatalog's inventory codes.
    int purchaseType = 0; ///< The currency paid: 0 stars, 1 eCoins.
    OptionalText data;
    std::shared_ptr<Asset> asset = Asset::make();

    /// The name of the set that the item belongs to; none without an asset.
    OptionalText setName() const { return asset ? asset->setName : std::nullopt; }

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("ct", self.colorTransform);
        form.attribute("qt", self.quantity);
        form.attribute("ivc", self.inventoryCode);
        form.attribute("puc", self.purchaseType);
        form.attribute("dt", self.data);
        form.child(self.asset);
    }
};

} // namespace vesko
