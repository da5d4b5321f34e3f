#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// Something that happened in a party.
struct PartyEvent final : Record<PartyEvent> {
    static constexpr std::string_view TAG = "rme";

    OptionalText type;

    static void describe(auto& form, auto& self) { form.attribute("typ", self.type); }
};

} // namespace vesko
