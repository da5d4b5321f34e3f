#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One server of a realm.
struct ServerInfo final : Record<ServerInfo> {
    static constexpr std::string_view TAG = "ser";

    OptionalText name;
    OptionalText serverIp;
    int port = 0;
    int freeSpacePercent = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.name);
        form.attribute("ip", self.serverIp);
        form.attribute("po", self.port);
        form.attribute("fs", self.freeSpacePercent);
    }
};

} // namespace vesko
