/*
 * Carries a buddy's name, login flag and two modes as attributes of one "bu" element. A single
 * describe() list serves reading and writing, so both use the same names.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One buddy.
struct BuddyInfo final : Record<BuddyInfo> {
    static constexpr std::string_view TAG = "bu";

    OptionalText username;
    bool loggedIn = false;
    OptionalText roomMode;
    OptionalText chatMode;

    static void describe(auto& form, auto& self) {
        form.attribute("un", self.username);
        form.attribute("bs", self.loggedIn);
        form.attribute("rm", self.roomMode);
        form.attribute("cm", self.chatMode);
    }
};

} // namespace vesko
