/*
 * Carries the login on after the handshake: the accepted user leads to the server list, that to
 * the buddy list, and both together to the choice of a server. The handshake keeps watching until
 * the second list is in, so a connection lost on the way still ends in `LOGIN_SETBACK`.
 */
#include "module/login/LoginModule.h"

#include "client/net/LorvaneClient.h"
#include "module/login/ServerChoice.h"
#include "shell/VeskoEngine.h"

namespace vesko {

LoginModule::LoginModule() {
    _handshake.accepted.add(this, &LoginModule::askForServers);
    _handshake.wrongPassword.add(this, [this] { dispatchEvent(EventType::LOGIN_FAIL); });
    _handshake.failed.add(this, [this](const Setback& setback) { dispatchEvent(LOGIN_SETBACK, setback); });
}

void LoginModule::start(bool autoJoin) {
    _autoJoin = autoJoin;
    const LoginEndpoint endpoint = LorvaneConfig::i().LOGIN_SERVER_OBJ();
    _handshake.connect(endpoint.hostname, endpoint.port);
}

void LoginModule::askForServers() {
    const auto client = VeskoEngine::i().client();
    client->addListener(ClientEvent::SERVER_LIST, this, &LoginModule::onServerList);
    // The handshake restarted its timer just before `accepted`, so this request already has the
    // full time.
    client->requestServerList();
}

void LoginModule::onServerList(const RecordList<ServerState>& servers) {
    const auto client = VeskoEngine::i().client();
    client->removeListeners(ClientEvent::SERVER_LIST, this);
    _servers = serversOfOwnRegion(servers);

    client->addListener(ClientEvent::SERVER_BUDDY_INFO_LIST, this, &LoginModule::onBuddyServers);
    _handshake.expectAnswer();
    client->requestServerBuddyList();
}

void LoginModule::onBuddyServers(const RecordList<ServerBuddyInfo>& buddies) {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.client()->removeListeners(ClientEvent::SERVER_BUDDY_INFO_LIST, this);
    // The watch ends before success is announced, so a later close of the connection is not
    // reported as a login setback.
    _handshake.finish();
    engine.setServerState(chooseServer(_servers, buddies));
    dispatchEvent(EventType::LOGIN_SUCCESS, {.autoLogin = _autoJoin});
}

} // namespace vesko
