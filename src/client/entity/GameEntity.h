/*
 * Holds the position, state, health and hit count of one game object, all as attributes of a "ge1"
 * element; MultiplayerGameSession keeps these in its gameEntityList. Nothing here holds
 * currentHealth within maxHealth.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// An object of a multiplayer game.
struct GameEntity final : Record<GameEntity> {
    static constexpr std::string_view TAG = "ge1";

    int x = 0;
    int y = 0;
    int state = 0;
    int currentHealth = 0;
    int maxHealth = 0;
    OptionalText name;
    int hitCount = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("x", self.x);
        form.attribute("y", self.y);
        form.attribute("s", self.state);
        form.attribute("c", self.currentHealth);
        form.attribute("m", self.maxHealth);
        form.attribute("n", self.name);
        form.attribute("h", self.hitCount);
    }
};

} // namespace vesko
