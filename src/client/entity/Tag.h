#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A key word that can be attached to an item.
struct Tag final : Record<Tag> {
    static constexpr std::string_view TAG = "tag";

    OptionalText keyWord;

    static void describe(auto& form, auto& self) { form.attribute("key", self.keyWord); }
};

} // namespace vesko
