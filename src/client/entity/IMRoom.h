/*
 * Describes a chat room by attributes, followed by its lists of users and moderators.
 */
#pragma once

#include "client/entity/Record.h"

#include <algorithm>

namespace vesko {

/// One instant-message chat room.
struct IMRoom final : Record<IMRoom> {
    static constexpr std::string_view TAG = "irm";

    OptionalText id;
    OptionalText name;
    int inviteeCount = 0;
    TextList userList;
    TextList moderatorList;

    // The match is exact, including case. The name sought is wrapped as a present value, so an
    // absent entry in the list never matches.
    bool isModerator(std::string_view userName) const {
        return std::ranges::find(moderatorList, OptionalText(userName)) != moderatorList.end();
    }

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("inm", self.name);
        form.attribute("inc", self.inviteeCount);
        form.texts("usr", self.userList);
        form.texts("mod", self.moderatorList);
    }
};

} // namespace vesko
