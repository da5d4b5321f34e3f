#pragma once

#include "client/entity/Record.h"
#include "client/entity/UserAssetLight.h"

namespace vesko {

/// The reduced form of a user catalogue.
struct UserCatalogLight final : Record<UserCatalogLight> {
    static constexpr std::string_view TAG = "ucl";

    bool premiumMember = false;
    RecordList<UserAssetLight> userAssetsList;

    static void describe(auto& form, auto& self) {
        form.attribute("pm", self.premiumMember);
        form.children(self.userAssetsList);
    }
};

} // namespace vesko
