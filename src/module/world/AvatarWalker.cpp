#include "module/world/AvatarWalker.h"

#include "client/net/LorvaneClient.h"
#include "module/Screens.h"
#include "module/world/Facing.h"
#include "module/world/RoomOccupants.h"
#include "module/world/WorldLayer.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// In pixels a second.
constexpr double WALK_SPEED = 230;
constexpr double SCROLL_SPEED = 150;
constexpr double SCROLL_STEP = 256;

void stand(IRasterAvatar& avatar) {
    frameClock().removeTweens(&avatar);
    avatar.stopped();
}

/// Another client may have sent the point that was touched, on a wall or in the sky: the avatar walks it as far as the
/// floor goes, as the player's own walk does.
Point floorEnd(const IRasterAvatar& avatar, Point target) {
    const auto room = screens::worldLayer();
    return room ? room->walkEnd({avatar.x(), avatar.y()}, target) : target;
}

} // namespace

void AvatarWalker::listen(LorvaneClient& client) {
    client.addListener(ClientEvent::ROOM_USER_MOVED, this, &AvatarWalker::onMoved);
}

void AvatarWalker::onMoved(const std::string& userId, const std::string&, int x, int y) {
    if (_occupants.isOwn(userId))
        return;
    const auto avatar = _occupants.find(userId);
    if (!avatar)
        return;
    const Point target{static_cast<double>(x), static_cast<double>(y)};
    if (LorvaneConfig::i().WORLD_ACTIVE()) {
        hold(userId, *avatar, target);
        return;
    }
    // Each jump sets the avatar down at once, and the next one is clipped from there.
    walk(*avatar, floorEnd(*avatar, target));
}

void AvatarWalker::hold(const std::string& userId, IRasterAvatar& avatar, Point target) {
    // Until the frame the avatar stays where it stands, so the last move of a poll alone decides its walk: a flood is
    // clipped once an avatar, not once a move.
    HeldMove move{userId, Weak<IRasterAvatar>(&avatar), target};
    if (const auto [held, added] = _heldIndex.try_emplace(&avatar, _heldMoves.size()); added)
        _heldMoves.push_back(std::move(move));
    else
        _heldMoves[held->second] = std::move(move);
    if (!_heldWalks.active())
        _heldWalks = eventLoop().afterPoll(this, [this] { walkHeldMoves(); });
}

void AvatarWalker::walkHeldMoves() {
    const std::vector<HeldMove> moves = std::exchange(_heldMoves, {});
    _heldIndex.clear();
    for (const HeldMove& move : moves) {
        // Another player may have left, or come back as a new avatar, after the move.
        const auto avatar = move.avatar.lock();
        if (avatar && _occupants.find(move.userId) == avatar)
            stroll(*avatar, floorEnd(*avatar, move.target));
    }
}

void AvatarWalker::walk(std::string_view userId, Point target) {
    const auto avatar = _occupants.isOwn(userId) ? screens::selfAvatar() : _occupants.find(userId);
    if (avatar)
        walk(*avatar, target);
}

void AvatarWalker::walk(IRasterAvatar& avatar, Point target) {
    // A walk asked for now replaces a move that is still held.
    if (const auto held = _heldIndex.find(&avatar); held != _heldIndex.end()) {
        _heldMoves[held->second].avatar.reset();
        _heldIndex.erase(held);
    }
    if (!LorvaneConfig::i().WORLD_ACTIVE()) {
        if (frameClock().isTweening(&avatar))
            stand(avatar);
        avatar.setX(target.x);
        avatar.setY(target.y);
        return;
    }
    stroll(avatar, target);
}

void AvatarWalker::stroll(IRasterAvatar& avatar, Point target) {
    const double seconds = distance({avatar.x(), avatar.y()}, target) / WALK_SPEED;
    avatar.flip(target.x < avatar.x() ? Facing::LEFT : Facing::RIGHT);
    frameClock().removeTweens(&avatar);
    frameClock()
        .tween(this, &avatar, seconds)
        .moveTo(target.x, target.y)
        .rounded()
        .onUpdate([this] { followPlayer(); })
        .onComplete([&avatar] { avatar.stopped(); });
    avatar.moveStarted();
}

void AvatarWalker::halt() {
    _scroll.cancel();
    if (const auto own = screens::selfAvatar())
        stand(*own);
}

void AvatarWalker::followPlayer() {
    if (_scroll.active())
        return;
    const auto own = screens::selfAvatar();
    if (!own)
        return;
    const auto room = screens::worldLayer();
    if (!room)
        return;
    const double onScreen = own->x() - room->scrollX();
    const bool nearLeft = onScreen < LorvaneConfig::SCREEN_PADDING;
    const bool nearRight = onScreen > LorvaneConfig::SCREEN_WIDTH - LorvaneConfig::SCREEN_PADDING;
    if (!nearLeft && !nearRight)
        return;

    const double furthest = room->totalWidth() - LorvaneConfig::SCREEN_WIDTH;
    const double wanted = room->scrollX() + (nearRight ? SCROLL_STEP : -SCROLL_STEP);
    const double offset = std::max(std::min(wanted, furthest), 0.0);
    const double way = std::abs(offset - room->scrollX());
    if (way == 0)
        return;
    frameClock().removeTweens(room.get());
    _scroll = frameClock()
                  .tween(this, room, way / SCROLL_SPEED / own->speed(), Easing::InOut)
                  .to(&WorldLayer::scrollX, &WorldLayer::setScrollX, offset)
                  .rounded();
}

} // namespace vesko
