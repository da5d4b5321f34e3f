#include "module/world/RoomTouch.h"

#include "client/net/LorvaneClient.h"
#include "common/GlobalConst.h"
#include "module/Screens.h"
#include "module/world/AvatarWalker.h"
#include "module/world/RoomOccupants.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Stage.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// Below this line a touch is more likely a hand holding the device than a place to go.
constexpr double LOWEST_TOUCH = LorvaneConfig::SCREEN_HEIGHT - 20;

/// A room's own buttons trigger on release, so they let the touch through; it is still not meant for the floor.
bool isOnButton(const Touch& touch) {
    for (const DisplayObject* object = touch.target; object; object = object->parent()) {
        if (dynamic_cast<const Button*>(object))
            return true;
    }
    return false;
}

} // namespace

void RoomTouch::listen(Stage& stage) {
    stage.addEventListener(DisplayEvent::TOUCH, this, &RoomTouch::onTouch);
}

void RoomTouch::onTouch(Event& event, const Touch& touch) {
    // A dialog may have opened under the finger, and the reports must end all the same.
    if (touch.ended()) {
        release();
        return;
    }
    // No room is current outside a session, nor during a mini game.
    if (!VeskoEngine::i().currentRoom() || !LorvaneConfig::i().WORLD_ACTIVE() || isOnButton(touch))
        return;

    if (touch.began()) {
        if (!_pressed && openIDFoneUnder(touch)) {
            event.stopPropagation();
            return;
        }
        press();
    }
    if (_pressed)
        walkTowards(touch);
}

bool RoomTouch::openIDFoneUnder(const Touch& touch) {
    for (const auto& [id, avatar] : _occupants.avatars()) {
        if (const auto sprite = avatar->avatar(); sprite && touch.isOn(*sprite)) {
            VeskoEngine::i().showIDFone(avatar->user());
            return true;
        }
    }
    return false;
}

void RoomTouch::press() {
    if (std::exchange(_pressed, true))
        return;
    _reports = frameClock().repeatCall(this, GlobalConst::POS_UPDATE_FREQUNCY, [this] { reportPosition(); });
}

void RoomTouch::release() {
    _pressed = false;
    _reports.cancel();
}

void RoomTouch::walkTowards(const Touch& touch) {
    IVeskoEngine& engine = VeskoEngine::i();
    const auto own = screens::selfAvatar();
    const auto room = screens::worldLayer();
    if (!own || !room->moveBounds() || touch.position.y > LOWEST_TOUCH)
        return;

    const Point touched{touch.position.x + room->scrollX(), touch.position.y};
    const MathUtil::BitmapWalk walk = room->walkTowards({own->x(), own->y()}, touched);
    // The point touched, unless the floor stops the walk short of it: then where the walk ends, or a client that does
    // not clip the walk would take the avatar up a wall or into the sky.
    if (touch.began()) {
        const Point told = walk.stopped ? walk.end : touched;
        engine.client()->requestMoveUser(roundToInt(told.x), roundToInt(told.y));
    }
    _walker.walk(*own, walk.end);
}

void RoomTouch::reportPosition() {
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto own = screens::selfAvatar())
        engine.client()->requestMoveUser(toInt(own->x()), roundToInt(own->y()));
    else
        _reports.cancel();
}

} // namespace vesko
