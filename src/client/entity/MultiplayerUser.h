/*
 * Describes one player by name, gender, slot and team, with a flag for robots. It has attributes
 * only, and MultiplayerGameSession keeps these records in its playerList.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A player of a multiplayer game.
struct MultiplayerUser final : Record<MultiplayerUser> {
    static constexpr std::string_view TAG = "mpu";

    OptionalText name;
    OptionalText gender;
    int slot = 0;
    int team = 0;
    bool robot = false;

    static void describe(auto& form, auto& self) {
        form.attribute("nm", self.name);
        form.attribute("gn", self.gender);
        form.attribute("sl", self.slot);
        form.attribute("tm", self.team);
        form.attribute("rob", self.robot);
    }
};

} // namespace vesko
