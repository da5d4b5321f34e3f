#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// Something that happened in a show. The same form as PartyEvent, read by the show's converter.
struct FashionShowEvent final : Record<FashionShowEvent> {
    static constexpr std::string_view TAG = "rme";

    OptionalText type;

    static void describe(auto& form, auto& self) { form.attribute("typ", self.type); }
};

} // namespace vesko
