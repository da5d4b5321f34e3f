#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A notice from the operators to every player.
struct SystemMessage final : Record<SystemMessage> {
    static constexpr std::string_view TAG = "sm";

    OptionalText sentDate;
    OptionalText textContent;

    static void describe(auto& form, auto& self) {
        form.attribute("sd", self.sentDate);
        form.bodyWrittenAs("body", self.textContent);
    }
};

} // namespace vesko
