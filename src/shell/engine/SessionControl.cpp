#include "shell/engine/SessionControl.h"

#include "client/entity/Room.h"
#include "client/entity/ServerState.h"
#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "platform/core/FrameClock.h"
#include "shell/IGameHost.h"
#include "shell/IMainUI.h"
#include "shell/IPlayerAvatar.h"
#include "shell/IVeskoEngine.h"
#include "shell/IWorld.h"
#include "shell/IWorldLayer.h"
#include "shell/engine/DialogStack.h"
#include "shell/engine/Navigator.h"

namespace vesko {

namespace {

/// Not 0, so that the phone shuts down as well as going out of sight.
constexpr double ID_FONE_LOGOUT_SLIDE = 0.0001;
constexpr double DISCONNECTED_DELAY = 1;
constexpr double COVER_TIME = 2;

} // namespace

SessionControl::SessionControl(IVeskoEngine& engine, DialogStack& dialogs, Navigator& navigator)
    : Object(&engine), _engine(engine), _dialogs(dialogs), _navigator(navigator) {}

void SessionControl::joinRoom(std::string_view roomName) {
    if (const auto room = _engine.currentRoom(); room && room->name == roomName)
        return;

    LorvaneConfig::i().setWorldActive(false);
    _engine.chatEnable(false);
    _engine.showLoading(true);
    if (const auto avatar = _engine.selfAvatar())
        frameClock().removeTweens(avatar.get());
    // Removing the walk's tween ends it without its stop, so the world stands the avatar, which would otherwise go
    // on walking on the spot. And the world starts waiting for the answer: a join that the server refuses, or never
    // answers, would keep the player under this cover for good.
    if (const auto world = _engine.world())
        world->expectRoom();
    if (const auto client = _engine.client())
        client->requestJoinRoom(roomName, "false");
}

void SessionControl::loadRoom() {
    const auto layer = _engine.worldLayer();
    if (const auto room = _engine.currentRoom(); room && layer)
        layer->joinRoom(room->name.value_or(""));
}

void SessionControl::animateUser(int emote) {
    const auto avatar = _engine.selfAvatar();
    if (!avatar)
        return;
    avatar->animate(emote);
    if (const auto client = _engine.client())
        client->requestUserEmoticon(emote);
}

void SessionControl::replaceSelfAvatar(const IPlayerAvatar& dressed) {
    const auto own = _engine.selfAvatar();
    const auto world = _engine.world();
    const auto user = dressed.user();
    if (!own || !world || !user || !user->avatar)
        return;

    const Point place{own->x(), own->y()};
    world->removeAvatar(user->id.value_or(""));
    user->avatar->x = toInt(place.x);
    user->avatar->y = toInt(place.y);
    world->loadAvatar(user, true);
}

void SessionControl::startGame(std::string_view gameName) {
    _engine.setCurrentRoom(nullptr);
    _engine.hideAllDialog();
    _navigator.hideIDFone();
    makeOnce(_gameHost, screenFactories().gameHost);
    if (const auto layer = _engine.worldLayer())
        layer->clearResource();
    if (const auto world = _engine.world())
        world->removeModule();
    if (_gameHost)
        _gameHost->startGame(std::string(gameName));
    if (const auto hud = _engine.mainUI())
        hud->setVisible(false);
}

void SessionControl::addIdleChecker() {
    const auto client = _engine.client();
    if (!client)
        return;
    client->addListener(ClientEvent::ON_CLOSE, this, &SessionControl::logout);
    client->addListener(ClientEvent::SECURITY_ERROR, this, &SessionControl::logout);
    client->addListener(ClientEvent::IDLE_DISCONNECT, this, &SessionControl::logout);
}

void SessionControl::logout() {
    _navigator.hideIDFone(ID_FONE_LOGOUT_SLIDE);
    const auto world = _engine.world();
    // Without a world the player can still be logged in, on the landing page's card, and a logout from the settings
    // there must end that login too.
    if (!world && !_engine.loggedIn())
        return;

    _engine.showLoading(true);
    _engine.chatEnable(false);
    if (world)
        world->removeModule();
    leaveServer();
    discardSelfAvatar();
    if (world)
        world->removeFromParent();
    if (_gameHost)
        _gameHost->logout();
    closeScreens();

    hideCoverLater();
    frameClock().delayCall(this, DISCONNECTED_DELAY, [this] { _engine.dispatchEventWith(EventType::DISCONNECTED); });
}

void SessionControl::switchServer(std::string_view address, std::string_view port) {
    const auto server = std::make_shared<ServerState>();
    server->host = address;
    server->port = toInt(port);
    _engine.setServerState(server);

    _engine.showLoading(true);
    leaveServer();
    _engine.dispatchEventWith(EventType::SWITCHING_SERVER);
    if (const auto world = _engine.world())
        world->removeFromParent();
    hideCoverLater();
}

void SessionControl::leaveServer() {
    const auto client = _engine.client();
    if (client) {
        client->removeAllListener();
        client->removeListener(ClientEvent::ON_CLOSE, this, &SessionControl::logout);
        client->removeListener(ClientEvent::SECURITY_ERROR, this, &SessionControl::logout);
        client->removeListener(ClientEvent::IDLE_DISCONNECT, this, &SessionControl::logout);
    }
    if (const auto layer = _engine.worldLayer())
        layer->logout();

    if (const auto world = _engine.world())
        world->logout();
    else if (client)
        client->close();
    _engine.setCurrentRoom(nullptr);
}

void SessionControl::discardSelfAvatar() {
    const auto avatar = _engine.selfAvatar();
    if (!avatar)
        return;
    if (const auto sprite = avatar->avatar())
        sprite->removeFromParent();
    avatar->destroyReal(true);
    _engine.setSelfAvatar(nullptr);
}

void SessionControl::closeScreens() {
    // The server can end the session while a screen is open, and no screen of the session may outlive it. Last of all,
    // so that a closing screen finds no avatar to rebuild and no connection to talk to.
    _dialogs.clear();
    _navigator.closeAll();
    // Screens, modules and games may have taken the cover away as they closed.
    _engine.showLoading(true);
}

void SessionControl::hideCoverLater() {
    frameClock().delayCall(this, COVER_TIME, [this] { _engine.hideLoading(); });
}

} // namespace vesko
