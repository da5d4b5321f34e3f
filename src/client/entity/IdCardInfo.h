/*
 * Carries the names and purchase types of an ID phone and its background as four attributes.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The design of a player's ID phone.
struct IdCardInfo final : Record<IdCardInfo> {
    static constexpr std::string_view TAG = "idci";

    OptionalText idFoneTypeName;
    OptionalText idFoneBackgroundName;
    // Both purchase types start at 0, so an unset one looks the same as a real 0.
    int idFonePurchaseType = 0;
    int idFoneBackgroundPurchaseType = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("idfyn", self.idFoneTypeName);
        form.attribute("idfbkn", self.idFoneBackgroundName);
        form.attribute("idfp", self.idFonePurchaseType);
        form.attribute("idbp", self.idFoneBackgroundPurchaseType);
    }
};

} // namespace vesko
