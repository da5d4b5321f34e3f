#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A ban on a player.
struct UserBan final : Record<UserBan> {
    static constexpr std::string_view TAG = "ubn";

    int banType = 0;
    OptionalText bannedBy;
    OptionalText banTime;
    OptionalText bannedUntil;
    OptionalText description;

    static void describe(auto& form, auto& self) {
        form.attribute("btp", self.banType);
        form.attribute("bby", self.bannedBy);
        form.attribute("bt", self.banTime);
        form.attribute("bu", self.bannedUntil);
        form.bodyWrittenAs("body", self.description);
    }
};

} // namespace vesko
