#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The server's reason for refusing a room join.
struct RoomJoinStatus final : Record<RoomJoinStatus> {
    static constexpr std::string_view TAG = "rjs";

    int status = 0;
    OptionalText roomName;
    OptionalText statusText;

    static void describe(auto& form, auto& self) {
        form.attribute("sts", self.status);
        form.attribute("rn", self.roomName);
        form.attribute("stx", self.statusText);
    }
};

} // namespace vesko
