#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One safe-chat phrase.
struct SafeChat final : Record<SafeChat> {
    static constexpr std::string_view TAG = "sfc";

    OptionalText path;
    OptionalText sentence;

    static void describe(auto& form, auto& self) {
        form.attribute("pat", self.path);
        form.attribute("sen", self.sentence);
    }
};

} // namespace vesko
