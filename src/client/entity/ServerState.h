#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One game server.
struct ServerState final : Record<ServerState> {
    static constexpr std::string_view TAG = "ses";

    OptionalText name;
    OptionalText host;
    int port = 0;
    int freeSpace = 0; ///< Free places.
    int serverId = 0;
    OptionalText region;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.name);
        form.attribute("ip", self.host);
        form.attribute("po", self.port);
        form.attribute("fs", self.freeSpace);
        form.attribute("sid", self.serverId);
        form.attribute("rg", self.region);
    }
};

} // namespace vesko
