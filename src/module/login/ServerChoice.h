#pragma once

#include "client/entity/ServerBuddyInfo.h"
#include "client/entity/ServerState.h"

namespace vesko {

/// The servers that the player may be sent to, in the order of the list.
RecordList<ServerState> serversOfOwnRegion(RecordList<ServerState> servers);

/// The first server with both buddies and room, or else the first with room, or else the first. Null without servers.
std::shared_ptr<ServerState> chooseServer(const RecordList<ServerState>& servers,
                                          const RecordList<ServerBuddyInfo>& buddies);

} // namespace vesko
