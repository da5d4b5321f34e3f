/*
 * Runs a session from the handshake to the logout and wires together the parts that do the work.
 * `start` connects, an accepted user leads to `joinServer`, the server's consent to `landRoom`
 * after a pause, and a loaded room to `onRoomLoaded`. The occupants are shared by reference with
 * the travel, walking, touch and chat parts. Setbacks from the handshake and from travelling meet
 * in `giveUp`, and `logout` resets the state so that `start` can run again.
 */
#include "module/world/World.h"

#include "client/entity/Room.h"
#include "client/entity/ServerState.h"
#include "client/net/LorvaneClient.h"
#include "common/GlobalConst.h"
#include "module/Screens.h"
#include "module/login/LoginHandshake.h"
#include "module/ui/MainUI.h"
#include "module/world/AvatarWalker.h"
#include "module/world/BuddyNotices.h"
#include "module/world/RoomChat.h"
#include "module/world/RoomModules.h"
#include "module/world/RoomOccupants.h"
#include "module/world/RoomTouch.h"
#include "module/world/RoomTravel.h"
#include "module/world/WorldLayer.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr double LANDING_DELAY = 1;
/// By then the logout has rebuilt the landing page and taken its cover away.
constexpr double SETBACK_DELAY = 2;

} // namespace

// Members are initialised in the order of their declaration, so the class must declare
// `_occupants`, `_modules` and `_walker` before the parts that take references to them.
World::World()
    : _handshake(std::make_unique<LoginHandshake>(this)),
      _occupants(std::make_unique<RoomOccupants>(this)),
      _modules(std::make_unique<RoomModules>()),
      _travel(std::make_unique<RoomTravel>(this, *_occupants, *_modules)),
      _walker(std::make_unique<AvatarWalker>(this, *_occupants)),
      _touch(std::make_unique<RoomTouch>(this, *_occupants, *_walker)),
      _chat(std::make_unique<RoomChat>(this, *_occupants)),
      _buddyNotices(std::make_unique<BuddyNotices>(this)) {
    setName("world");
    _handshake->accepted.add(this, &World::joinServer);
    _handshake->wrongPassword.add(this, [this] { giveUp(Setbacks::WRONG_PASSWORD); });
    _handshake->failed.add(this, &World::giveUp);
    _travel->stranded.add(this, &World::giveUp);
}

// Defined here because the `unique_ptr` members need the complete types of the parts to delete
// them.
World::~World() = default;

void World::start() {
    IVeskoEngine& engine = VeskoEngine::i();
    const auto server = engine.serverState();
    // A second call during a session does nothing, nor does one made before the server state is
    // known.
    if (_started || !server)
        return;
    _started = true;
    engine.showLoading(true);
    engine.chatEnable(false);
    _handshake->connect(server->host.value_or(""), server->port);
    // Users who were queued under a dialog are shown as soon as the world becomes active again.
    engine.addEventListener(EventType::WORLD_ACTIVE_ON, _occupants.get(), &RoomOccupants::admitWaiting);
}

void World::joinServer(const std::shared_ptr<User>& user) {
    // The own user is set first, because `loadAvatar` compares ids with it to decide whether to
    // hand the avatar to the engine.
    _occupants->setOwnUser(user);
    loadAvatar(user, true);

    IVeskoEngine& engine = VeskoEngine::i();
    LorvaneClient& client = *engine.client();
    // The listeners are in place before the join request is sent, so its answer cannot be missed.
    client.addListener(ClientEvent::SERVER_JOIN_OK, this, &World::onServerJoined);
    _travel->listen(client);
    _occupants->listen(client);
    _walker->listen(client);
    _chat->listen(client);
    _buddyNotices->listen(client);
    client.requestJoinServer(engine.serverState()->host.value_or(""), formatNumber(chance().random()));
}

void World::onServerJoined() {
    _handshake->finish();
    IVeskoEngine& engine = VeskoEngine::i();
    engine.client()->requestSafeChatList();
    engine.client()->requestGetProperty("IS_ADMIN");
    // The landing hangs on `_steps`, so a logout within the delay cancels it and no room appears
    // after the session has ended.
    frameClock().delayCall(_steps, LANDING_DELAY, [this] { landRoom(); });
    engine.addIdleChecker();
    engine.avatarEngine()->getDefault();
}

void World::landRoom() {
    IVeskoEngine& engine = VeskoEngine::i();
    Stage& stage = runtime().stage();
    stage.addChild(screens::worldLayer());
    screens::worldLayer()->resume();
    _touch->listen(stage);
    engine.addEventListener(EventType::ROOM_LOADED, this, &World::onRoomLoaded);

    const auto hud = screens::mainUI();
    _chat->listen(*hud);
    hud->updateStatus();
    engine.chatEnable(false);
    stage.addChild(hud);
    engine.chatEnable(true);
    engine.joinRoom(GlobalConst::ROOM_GAMECENTER);
}

// The player stops walking before the wait begins. If no answer comes in time, the travel part
// reports it through `stranded`, which ends in `giveUp`.
void World::expectRoom() {
    _walker->halt();
    _travel->expectRoom();
}

void World::onRoomLoaded() {
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto own = screens::selfAvatar())
        screens::worldLayer()->addAvatar(*own, true);
    const auto room = engine.currentRoom();
    const std::string roomName = room ? room->name.value_or("") : "";
    // The user list is asked for by the room's name, and `onUserList` discards the answer if
    // another room has become current by then.
    if (room)
        engine.client()->requestGetUserListInRoom(roomName);

    screens::mainUI()->setVisible(true);
    engine.hideLoading();
    // From here on, arrivals are shown at once and chat and touches take effect, where before they
    // were queued or ignored.
    LorvaneConfig::i().setWorldActive(true);
    _modules->handleRoomMod(roomName);
}

void World::giveUp(const Setback& setback) {
    VeskoEngine::i().logout();
    // The message is tied to `this` and not to `_steps`, which `logout` cancels. The setback is
    // captured by copy since the reference need not last until the delay is over.
    frameClock().delayCall(this, SETBACK_DELAY,
                           [setback] { VeskoEngine::i().showGeneicPanel(setback.title, setback.message); });
}

// Ends the session from the timers inwards: pending steps, the wait for a room, position reports
// and walking stop before the avatars are cleared, so that none of them acts on an avatar that is
// gone.
void World::logout() {
    _steps.cancelPending();
    _handshake->finish();
    _travel->stopWaiting();
    _touch->release();
    _walker->halt();
    _occupants->clear();
    _started = false;
    removeModule();
    if (const auto client = VeskoEngine::i().client()) {
        // Listeners go before the connection closes, so that closing it calls none of them. There
        // may be no client if the session never got that far.
        client->removeAllListener();
        client->close();
    }
}

void World::startRoomMod(std::string_view name) {
    _modules->startRoomMod(name);
}

// Also part of `logout`, where the last room's modules have no following room to replace them.
void World::removeModule() {
    _modules->removeModule();
}

void World::loadAvatar(std::shared_ptr<User> user, bool isSelf) {
    _occupants->loadAvatar(user, isSelf);
}

void World::removeAvatar(const std::string& userId) {
    _occupants->removeAvatar(userId);
}

void World::removeAllAvatar() {
    _occupants->removeAllAvatar();
}

std::shared_ptr<IRasterAvatar> World::getAvatar(std::string_view userId) const {
    return _occupants->find(userId);
}

const AvatarRegistry& World::getUserAvatarList() const {
    return _occupants->avatars();
}

void World::setAvatarTargetPosition(double x, double y, std::string_view userId) {
    // The walker looks the avatar up by id, so callers need not hold one themselves.
    _walker->walk(userId, {x, y});
}

} // namespace vesko
