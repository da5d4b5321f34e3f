#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A player's result in a multiplayer game.
struct MultiplayerGameScore final : Record<MultiplayerGameScore> {
    static constexpr std::string_view TAG = "mgs";

    OptionalText userId;
    int score = 0;
    int stars = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("uid", self.userId);
        form.attribute("srs", self.score);
        form.attribute("sts", self.stars);
    }
};

} // namespace vesko
