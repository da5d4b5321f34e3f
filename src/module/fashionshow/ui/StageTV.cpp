#include "module/fashionshow/ui/StageTV.h"

#include "common/EventType.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/IRasterAvatar.h"

namespace vesko {

namespace {

constexpr double ANNOUNCE_DELAY = 0.1;

} // namespace

StageTV::StageTV() {
    frameClock().delayCall(this, ANNOUNCE_DELAY, [this] { dispatchEvent(EventType::SPRITE_GENERATED); });
}

void StageTV::setDisplay(const std::shared_ptr<DisplayObject>& panel) {
    if (_panel)
        removeChild(_panel);
    if (_avatar)
        removeChild(_avatar);
    _avatar = nullptr;
    _panel = panel;
    if (!panel)
        return;
    panel->setPosition(0, 0);
    addChild(panel);
}

void StageTV::setAvatar(const IRasterAvatar& avatar) {
    if (_avatar)
        removeChild(_avatar);
    _avatar = avatar.avatar();
    if (_avatar)
        addChild(_avatar);
}

} // namespace vesko
