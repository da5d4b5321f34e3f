#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// Odds and ends that the server keeps about a player.
struct UserAuxiliaryData final : Record<UserAuxiliaryData> {
    static constexpr std::string_view TAG = "uad";

    int timeSpent = 0; ///< Servers count beyond 32 bits, and the value wraps.
    bool chatModeActive = false;

    static void describe(auto& form, auto& self) {
        form.attribute("tis", self.timeSpent);
        form.attribute("cta", self.chatModeActive);
    }
};

} // namespace vesko
