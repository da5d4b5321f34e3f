#include "module/world/AvatarWalker.h"

#include "client/net/LorvaneClient.h"
#include "module/Screens.h"
#include "module/world/Facing.h"
#include "module/world/RoomOccupants.h"
#include "module/world/WorldLayer.h"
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
    // Another client may have sent the point that was touched, on a wall or in the sky; walk it as far as the floor
    // goes, as the player's own walk is.
    Point target{static_cast<double>(x), static_cast<double>(y)};
    if (const auto room = screens::worldLayer())
        target = room->walkEnd({avatar->x(), avatar->y()}, target);
    walk(*avatar, target);
}

void AvatarWalker::walk(std::string_view userId, Point target) {
    const auto avatar = _occupants.isOwn(userId) ? screens::selfAvatar() : _occupants.find(userId);
    if (avatar)
        walk(*avatar, target);
}

void AvatarWalker::walk(IRasterAvatar& avatar, Point target) {
    if (!LorvaneConfig::i().WORLD_ACTIVE()) {
        if (frameClock().isTweening(&avatar))
            stand(avatar);
        avatar.setX(target.x);
        avatar.setY(target.y);
        return;
    }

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
