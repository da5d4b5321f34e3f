#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

namespace vesko::devserver {

/// The handshake, the server lists, and joining a game server.
class Login final : public Feature {
public:
    explicit Login(Server& server);

private:
    void start(Session& session, const Element& request);
    void logIn(Session& session, const Element& request);
    void listServers(Session& session, const Element& request);
    void listBuddiesPerServer(Session& session, const Element& request);
    void joinServer(Session& session, const Element& request);
};

} // namespace vesko::devserver
