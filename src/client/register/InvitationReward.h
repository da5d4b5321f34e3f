#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// What a player gets for inviting a friend.
struct InvitationReward final : Record<InvitationReward> {
    static constexpr std::string_view TAG = "irw";

    OptionalText itemType;
    int quantity = 0;
    OptionalText name;
    OptionalText displayName;
    OptionalText pathUrl;
    OptionalText auxStr1;
    OptionalText auxStr2;

    static void describe(auto& form, auto& self) {
        form.attribute("ityp", self.itemType);
        form.attribute("qt", self.quantity);
        form.attribute("nm", self.name);
        form.attribute("dnm", self.displayName);
        form.attribute("purl", self.pathUrl);
        form.attribute("astro", self.auxStr1);
        form.attribute("astrt", self.auxStr2);
    }
};

} // namespace vesko
