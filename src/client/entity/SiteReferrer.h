#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// Where a new player came from.
struct SiteReferrer final : Record<SiteReferrer> {
    static constexpr std::string_view TAG = "sref";

    OptionalText indexPage;
    OptionalText httpreferrer;

    static void describe(auto& form, auto& self) {
        form.element("adn", self.indexPage);
        form.element("ref", self.httpreferrer);
    }
};

} // namespace vesko
