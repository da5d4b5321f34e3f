#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// How many of one item the player owns in a catalogue.
struct UserAssetCatalogInfo final : Record<UserAssetCatalogInfo> {
    static constexpr std::string_view TAG = "uaci";

    int assetId = 0;
    OptionalText assetName;
    int quantity = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("astid", self.assetId);
        form.attribute("astnm", self.assetName);
        form.attribute("qt", self.quantity);
    }
};

} // namespace vesko
