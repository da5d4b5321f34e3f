/*
 * Keeps the avatars of the current room in step with what the server reports. A user passes
 * through up to three stores on the way in: `_cachingUser` while the world is inactive,
 * `_staggered` while a slow device waits its turn, and `_loaders` while the art is loading. The
 * avatar itself enters `_avatarList` as soon as loading starts. `loadAvatar` and `removeAvatar`
 * are the two ends of that path, and the player's own avatar is shared with the engine.
 * `setOwnUser` has to come before the player's avatar is loaded.
 */
#include "module/world/RoomOccupants.h"

#include "client/entity/Room.h"
#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "common/util/Util.h"
#include "module/Screens.h"
#include "module/world/Facing.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/AvatarUpdate.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// A slow device assembles a room's avatars one at a time.
constexpr double FIRST_LOAD_DELAY = 0.1;
constexpr double LOAD_INTERVAL = 0.3;

bool isCurrentRoom(const OptionalText& name) {
    const auto room = VeskoEngine::i().currentRoom();
    return room && room->name == name;
}

// The callers dereference the id and the avatar record right after this test.
bool canBeShown(const std::shared_ptr<User>& user) {
    return user && user->id && user->avatar;
}

} // namespace

void RoomOccupants::listen(LorvaneClient& client) {
    client.addListener(ClientEvent::ROOM_USER_JOINED, this, &RoomOccupants::onEntered);
    client.addListener(ClientEvent::ROOM_USER_LEFT, this, &RoomOccupants::onLeft);
    client.addListener(ClientEvent::GET_USER_LIST_IN_ROOM_OK, this, &RoomOccupants::onUserList);
    client.addListener(ClientEvent::AVATAR_UPDATE, this, &RoomOccupants::onLookChanged);
}

// Until `setOwnUser` has been called, nobody counts as the player.
bool RoomOccupants::isOwn(std::string_view userId) const {
    return _user && _user->id == userId;
}

std::shared_ptr<IRasterAvatar> RoomOccupants::find(std::string_view userId) const {
    const auto found = _avatarList.find(userId);
    return found == _avatarList.end() ? nullptr : found->second;
}

void RoomOccupants::loadAvatar(const std::shared_ptr<User>& user, bool isSelf) {
    if (!canBeShown(user))
        return;
    const std::string id = *user->id;
    // Loading replaces: an earlier avatar, a pending load or a running loader of the same user
    // goes first, so a new look or a repeated user list leaves no double.
    removeAvatar(id);

    IVeskoEngine& engine = VeskoEngine::i();
    const int x = user->avatar->x;
    const int y = user->avatar->y;
    const auto loader = engine.avatarEngine()->addAvatar(user, x, y);
    loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this,
                             [this, id](const RasterAvatarModuleEvent& loaded) { onAvatarLoaded(id, loaded.avatar); });
    loader->setIsSelf(isSelf);
    loader->start();
    _loaders[id] = loader;

    // The avatar is in the room before its art is, so that no message has to wait for it.
    const auto avatar = loader->avatar();
    _avatarList[id] = avatar;
    // This relies on `_user`, so the engine learns of the player's avatar only if the own user is
    // already set.
    if (isOwn(id))
        engine.setSelfAvatar(avatar);
    screens::worldLayer()->addAvatar(*avatar);
    avatar->setX(x);
    avatar->setY(y);
    avatar->pX = x;
    avatar->pY = y;
}

void RoomOccupants::onAvatarLoaded(const std::string& userId, const std::shared_ptr<IRasterAvatar>& avatar) {
    // The load is over, so its loader and listener are dropped before anyone hears of the finished
    // avatar.
    stopLoading(userId);
    // A coin toss picks the side, so that a freshly loaded crowd does not all face the same way.
    avatar->flip(chance().below(2) == 0 ? Facing::LEFT : Facing::RIGHT);
    VeskoEngine::i().dispatchEventWith(EventType::AVATAR_UPDATE, {avatar});
}

// Forgets a user's pending and running loads but does not destroy the loader; `removeAvatar` does
// that first when the art is no longer wanted. With nothing under the id, it does nothing.
void RoomOccupants::stopLoading(const std::string& userId) {
    if (const auto waiting = _staggered.extract(userId))
        waiting.mapped().cancel();
    if (const auto loading = _loaders.extract(userId))
        loading.mapped()->removeEventListeners(this);
}

void RoomOccupants::removeAvatar(const std::string& userId) {
    // Nobody is going to see the art that is still on its way.
    if (const auto loading = _loaders.find(userId); loading != _loaders.end())
        loading->second->destroy();
    stopLoading(userId);
    IVeskoEngine& engine = VeskoEngine::i();
    // The player's avatar is taken from the engine, because the registry may not hold it.
    const auto avatar = isOwn(userId) ? screens::selfAvatar() : find(userId);
    if (!avatar)
        return;
    // Running tweens are dropped while the avatar still exists, so that none goes on moving one
    // that has been destroyed.
    frameClock().removeTweens(avatar.get());
    Util::safeRemove(avatar->avatar());
    avatar->destroyReal(true);
    engine.avatarEngine()->clearAvatar(userId);
    _avatarList.erase(userId);
}

// Empties the room for a move to another one. The player's avatar stays and is registered again
// under its id.
void RoomOccupants::removeAllAvatar() {
    _cachingUser.clear();
    for (const auto& [id, load] : std::exchange(_staggered, {}))
        load.cancel();
    // The loop runs over a copy because `removeAvatar` erases from `_avatarList`, which would
    // invalidate the iterator.
    for (const auto& [id, avatar] : AvatarRegistry(_avatarList)) {
        if (!avatar->isSelf())
            removeAvatar(id);
    }
    _avatarList.clear();
    if (const auto own = screens::selfAvatar(); own && _user)
        _avatarList[_user->id.value_or("")] = own;
}

void RoomOccupants::clear() {
    removeAllAvatar();
    // What is left here are loads without a registry entry to remove, or the player's own. The key
    // is copied because `stopLoading` takes out the node that holds it.
    while (!_loaders.empty())
        stopLoading(std::string(_loaders.begin()->first));
    _avatarList.clear();
}

void RoomOccupants::admitWaiting() {
    // The queue is taken first, so users who waited are dropped when no room is current, rather
    // than carried into the next one.
    const auto waiting = std::exchange(_cachingUser, {});
    if (!VeskoEngine::i().currentRoom())
        return;
    for (const auto& user : waiting)
        loadAvatar(user);
}

void RoomOccupants::onEntered(const std::string&, const std::shared_ptr<User>& user) {
    // The player is excluded since `joinServer` has already loaded that avatar.
    if (!canBeShown(user) || isOwn(*user->id) || !VeskoEngine::i().currentRoom())
        return;
    if (LorvaneConfig::i().WORLD_ACTIVE())
        loadAvatar(user);
    else
        _cachingUser.push_back(user);
}

void RoomOccupants::waitWithNewLook(const std::shared_ptr<User>& user) {
    const auto queued =
        std::ranges::find_if(_cachingUser, [&](const auto& waiting) { return waiting->id == user->id; });
    // A new look takes over the user's place in the queue, so the avatar is built once, with the
    // latest record.
    if (queued == _cachingUser.end())
        _cachingUser.push_back(user);
    else
        *queued = user;
}

void RoomOccupants::onLeft(const std::string& userId, const std::string&) {
    // Someone who came and went under a dialog must not appear when it closes. `removeAvatar` then
    // also cancels a staggered load, even if no avatar exists yet.
    std::erase_if(_cachingUser, [&](const auto& user) { return user->id == userId; });
    removeAvatar(userId);
}

void RoomOccupants::onUserList(const std::shared_ptr<Room>& room, const RecordList<User>& users) {
    // An answer may arrive after the player has moved on, and its users belong to the other room.
    if (!room || !isCurrentRoom(room->name))
        return;
    for (std::size_t place = 0; place < users.size(); ++place) {
        const auto& user = users[place];
        if (!canBeShown(user) || isOwn(*user->id))
            continue;
        if (!Util::lowPerformer()) {
            loadAvatar(user);
            continue;
        }
        // The first place loads after 0.1 and the fourth after 0.1 + 0.3 * 3 = 1.0. Places of
        // skipped users count too, so they leave a gap.
        const double delay = FIRST_LOAD_DELAY + LOAD_INTERVAL * static_cast<double>(place);
        TaskHandle& load = _staggered[*user->id];
        // A second list may name a user whose load is still waiting; without the cancel both would
        // run.
        load.cancel();
        load = frameClock().delayCall(this, delay, [this, user] { loadAvatar(user); });
    }
}

void RoomOccupants::onLookChanged(const std::string& roomName, const std::shared_ptr<User>& user) {
    // Looks from other rooms are ignored, the player's own included.
    if (!canBeShown(user) || !isCurrentRoom(roomName))
        return;
    // The player's record follows under a dialog too, or an inventory opened again at once would save the old outfit.
    if (isOwn(*user->id))
        VeskoEngine::i().selfUser()->avatar = user->avatar;
    else if (LorvaneConfig::i().WORLD_ACTIVE())
        loadAvatar(user);
    else
        waitWithNewLook(user);
}

} // namespace vesko
