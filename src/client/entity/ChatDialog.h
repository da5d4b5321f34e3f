#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A line of chat and whom it is for.
struct ChatDialog final : Record<ChatDialog> {
    static constexpr std::string_view TAG = "chd";

    OptionalText chatTarget;
    OptionalText dialog;
    int type = 0;
    int filterType = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("cht", self.chatTarget);
        form.attribute("dia", self.dialog);
        form.attribute("typ", self.type);
        form.attribute("ftp", self.filterType);
    }
};

} // namespace vesko
