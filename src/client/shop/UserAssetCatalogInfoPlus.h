#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// How many of one item the player owns in a catalogue, with its kind and how it was paid for.
struct UserAssetCatalogInfoPlus final : Record<UserAssetCatalogInfoPlus> {
    static constexpr std::string_view TAG = "uaci";

    int userAssetId = 0;
    int assetId = 0;
    OptionalText assetName;
    int quantity = 0;
    OptionalText type;
    int purchaseType = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("uaid", self.userAssetId);
        form.attribute("astid", self.assetId);
        form.attribute("astnm", self.assetName);
        form.attribute("qt", self.quantity);
        form.attribute("tp", self.type);
        form.attribute("ptp", self.purchaseType);
    }
};

} // namespace vesko
