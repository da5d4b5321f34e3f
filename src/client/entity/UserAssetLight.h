#pragma once

#include "client/entity/AssetLight.h"
#include "client/entity/Record.h"

namespace vesko {

/// The reduced form of an owned item.
struct UserAssetLight final : Record<UserAssetLight> {
    static constexpr std::string_view TAG = "ustl";

    int id = 0;
    int inventoryCode = 0;
    int purchaseType = 0;
    OptionalText data;
    std::shared_ptr<AssetLight> asset = AssetLight::make();

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("ivc", self.inventoryCode);
        form.attribute("puc", self.purchaseType);
        form.attribute("dt", self.data);
        form.child(self.asset);
    }
};

} // namespace vesko
