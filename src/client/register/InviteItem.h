#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One entry of an invitation list.
struct InviteItem final : Record<InviteItem> {
    static constexpr std::string_view TAG = "iitm";

    int itemIndex = 0;
    OptionalText descriptionStr;

    static void describe(auto& form, auto& self) {
        form.attribute("idx", self.itemIndex);
        form.attribute("ds", self.descriptionStr);
    }
};

} // namespace vesko
