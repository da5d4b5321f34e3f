#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"

namespace vesko {

/// A catalogue item with its quantities for stars and for eCoins.
struct CatalogAssetPlus final : Record<CatalogAssetPlus> {
    static constexpr std::string_view TAG = "cap";

    int quantityNormal = 0;
    int quantityEcoin = 0;
    std::shared_ptr<Asset> asset = Asset::make();

    static void describe(auto& form, auto& self) {
        form.attribute("qtn", self.quantityNormal);
        form.attribute("qtec", self.quantityEcoin);
        form.child(self.asset);
    }
};

} // namespace vesko
