#pragma once

#include "client/entity/Record.h"
#include "client/entity/SplashPlayer.h"

namespace vesko {

/// One event of the splash game.
struct SplashServerEvent final : Record<SplashServerEvent> {
    static constexpr std::string_view TAG = "xn1";

    int targetX = 0;
    int targetY = 0;
    OptionalText type;
    OptionalText targetPlayerName;
    OptionalText eventId;
    int time = 0;
    RecordList<SplashPlayer> playerList;

    static void describe(auto& form, auto& self) {
        form.attribute("mx", self.targetX);
        form.attribute("my", self.targetY);
        form.attribute("typ", self.type);
        form.attribute("tpn", self.targetPlayerName);
        form.attribute("evi", self.eventId);
        form.attribute("tme", self.time);
        form.children(self.playerList);
    }
};

} // namespace vesko
