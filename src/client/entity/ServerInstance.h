#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One server, by its domain name.
struct ServerInstance final : Record<ServerInstance> {
    static constexpr std::string_view TAG = "serv";

    OptionalText name;
    int port = 0;
    OptionalText domainName;
    OptionalText region;

    static void describe(auto& form, auto& self) {
        form.attribute("nm", self.name);
        form.attribute("prt", self.port);
        form.attribute("dn", self.domainName);
        form.attribute("rg", self.region);
    }
};

} // namespace vesko
