#pragma once

#include "client/entity/Record.h"
#include "platform/core/Number.h"

namespace vesko {

/// A player of the splash game.
struct SplashPlayer final : Record<SplashPlayer> {
    static constexpr std::string_view TAG = "hsc";

    double x = NOT_A_NUMBER;
    double y = NOT_A_NUMBER;
    int hp = 0;
    OptionalText gender;
    int team = 0;
    int score = 0;
    OptionalText name;
    bool hasBeenHit = false;

    static void describe(auto& form, auto& self) {
        form.attribute("x", self.x);
        form.attribute("y", self.y);
        form.attribute("hp", self.hp);
        form.attribute("g", self.gender);
        form.attribute("te", self.team);
        form.attribute("sc", self.score);
        form.attribute("nm", self.name);
        form.attribute("hbh", self.hasBeenHit);
    }
};

} // namespace vesko
