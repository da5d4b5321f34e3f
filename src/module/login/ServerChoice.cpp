#include "module/login/ServerChoice.h"

#include "common/LorvaneConfig.h"

#include <algorithm>

namespace vesko {

namespace {

/// A server with no more free places than this counts as full.
constexpr int RESERVED_PLACES = 5;

bool hasRoom(const std::shared_ptr<ServerState>& server) {
    return server->freeSpace > RESERVED_PLACES;
}

} // namespace

RecordList<ServerState> serversOfOwnRegion(RecordList<ServerState> servers) {
    std::erase_if(servers, [](const auto& server) { return server->region != LorvaneConfig::LANG; });
    return servers;
}

std::shared_ptr<ServerState> chooseServer(const RecordList<ServerState>& servers,
                                          const RecordList<ServerBuddyInfo>& buddies) {
    for (const auto& entry : buddies) {
        // Of two servers with one name, the later counts.
        const auto named = std::find_if(servers.rbegin(), servers.rend(),
                                        [&](const auto& server) { return server->name == entry->serverName; });
        if (named != servers.rend() && hasRoom(*named))
            return *named;
    }
    if (const auto roomy = std::ranges::find_if(servers, hasRoom); roomy != servers.end())
        return *roomy;
    return servers.empty() ? nullptr : servers.front();
}

} // namespace vesko
