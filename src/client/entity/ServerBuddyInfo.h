#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The player's buddies that are on one game server.
struct ServerBuddyInfo final : Record<ServerBuddyInfo> {
    static constexpr std::string_view TAG = "sbi";

    OptionalText serverName;
    TextList buddyNameList;

    static void describe(auto& form, auto& self) {
        form.attribute("srn", self.serverName);
        form.texts("bnl", self.buddyNameList);
    }
};

} // namespace vesko
