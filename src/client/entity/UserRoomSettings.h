#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The settings of a player's own room.
struct UserRoomSettings final : Record<UserRoomSettings> {
    static constexpr std::string_view TAG = "urs";

    OptionalText username;
    OptionalText roomMode;
    bool premiumRoom = false;

    static void describe(auto& form, auto& self) {
        form.attribute("un", self.username);
        form.attribute("rm", self.roomMode);
        form.attribute("pm", self.premiumRoom);
    }
};

} // namespace vesko
