#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One player's report about another.
struct UserReport final : Record<UserReport> {
    static constexpr std::string_view TAG = "upr";

    OptionalText source;
    OptionalText target;
    int type = 0;
    OptionalText reportTime;

    static void describe(auto& form, auto& self) {
        form.attribute("src", self.source);
        form.attribute("tar", self.target);
        form.attribute("typ", self.type);
        form.attribute("rt", self.reportTime);
    }
};

} // namespace vesko
