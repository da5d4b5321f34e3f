/*
 * Pairs an ignored player's name with the date of adding, which stays plain text and is not
 * parsed.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One ignored player.
struct IgnoreInfo final : Record<IgnoreInfo> {
    static constexpr std::string_view TAG = "ig";

    OptionalText username;
    OptionalText dateAdded;

    static void describe(auto& form, auto& self) {
        form.attribute("un", self.username);
        form.attribute("da", self.dateAdded);
    }
};

} // namespace vesko
