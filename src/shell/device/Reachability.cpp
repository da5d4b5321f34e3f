/*
 * Derives the kind of connection from the names of the active network interfaces, logging each one
 * it looks at.
 */
#include "shell/device/Reachability.h"

#include "common/MobileTracer.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"
#include "platform/net/NetworkInterfaces.h"

#include <fmt/core.h>

namespace vesko {

Reachability& Reachability::getInstance() {
    return instance<Reachability>();
}

int Reachability::getCurrentRechability() const {
    for (const NetworkInterface& network : networkInterfaces().list()) {
        const std::string name = toLower(network.name);
        MobileTracer::log(fmt::format("{} {}", name, network.active));
        // The first active interface decides and the rest are not looked at. "WiFi" is lowered to
        // "wifi" and gives REACHABILITY_WIFI.
        if (network.active)
            return name == "en0" || name == "wifi" ? REACHABILITY_WIFI : REACHABILITY_WWAN;
    }
    return REACHABILITY_NONE;
}

} // namespace vesko
