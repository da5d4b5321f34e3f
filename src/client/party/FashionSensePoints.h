#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A player's reward for fashion sense. Its tag is that of FashionShowParty too; the message decides.
struct FashionSensePoints final : Record<FashionSensePoints> {
    static constexpr std::string_view TAG = "fsp";

    int starsEarned = 0;
    int fashionSensePointsEarned = 0;
    OptionalText username;

    static void describe(auto& form, auto& self) {
        form.attribute("ser", self.starsEarned);
        form.attribute("fsp", self.fashionSensePointsEarned);
        form.attribute("un", self.username);
    }
};

} // namespace vesko
