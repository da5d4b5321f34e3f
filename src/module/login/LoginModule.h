#pragma once

#include "client/entity/Entity.h"
#include "module/login/LoginHandshake.h"
#include "platform/core/EventDispatcher.h"

namespace vesko {

struct ServerBuddyInfo;
struct ServerState;

/// Logs the player in at a login server, and chooses the world server that they will enter.
///
/// Every `start` ends in one event on this object: "LOGIN_SUCCESS", with the engine's `selfUser` and `serverState`
/// set (the latter to null when no server was offered); "LOGIN_FAIL", for a wrong name or password; or `LOGIN_SETBACK`.
class LoginModule final : public EventDispatcher {
public:
    static constexpr EventKey<Setback> LOGIN_SETBACK{"LOGIN_SETBACK"};

    LoginModule();

    /// `autoJoin` only comes back in "LOGIN_SUCCESS".
    void start(bool autoJoin = false);

private:
    void askForServers();
    void onServerList(const RecordList<ServerState>& servers);
    void onBuddyServers(const RecordList<ServerBuddyInfo>& buddies);

    LoginHandshake _handshake{this};
    bool _autoJoin = false;
    RecordList<ServerState> _servers;
};

} // namespace vesko
