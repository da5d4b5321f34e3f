/*
 * Ties an event id and a user id to a Map of free keys.
 */
#pragma once

#include "client/entity/Map.h"
#include "client/entity/Record.h"

namespace vesko {

/// One event inside a running game.
struct GameEvent final : Record<GameEvent> {
    static constexpr std::string_view TAG = "gme";

    OptionalText eventId;
    OptionalText userId;
    // Empty in a new event, but null after reading an element without a map.
    std::shared_ptr<Map> data = Map::make();

    static void describe(auto& form, auto& self) {
        form.attribute("evi", self.eventId);
        form.attribute("uid", self.userId);
        form.child(self.data);
    }
};

} // namespace vesko
