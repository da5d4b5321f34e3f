/*
 * Shows one panel and at most one avatar over it, and brings back whatever the avatar covered
 * before a new panel or avatar goes in.
 */
#include "module/fashionshow/ui/StageTV.h"

#include "common/EventType.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/IRasterAvatar.h"

namespace vesko {

namespace {

constexpr double ANNOUNCE_DELAY = 0.1;

} // namespace

StageTV::StageTV() {
    setName("stageTV");
    // Waits 0.1 s, since nobody can listen yet while the constructor runs.
    frameClock().delayCall(this, ANNOUNCE_DELAY, [this] { dispatchEvent(EventType::SPRITE_GENERATED); });
}

void StageTV::setDisplay(const std::shared_ptr<DisplayObject>& panel) {
    removeAvatar();
    if (_panel)
        removeChild(_panel);
    _panel = panel;
    if (!panel)
        return;
    panel->setPosition(0, 0);
    addChild(panel);
}

void StageTV::setAvatar(const IRasterAvatar& avatar, const std::shared_ptr<DisplayObject>& covered) {
    removeAvatar();
    _avatar = avatar.avatar();
    // Without an avatar the covered object stays visible, as the removal above has just restored
    // it.
    if (!_avatar)
        return;
    addChild(_avatar);
    _covered = covered;
    if (_covered)
        _covered->setVisible(false);
}

void StageTV::removeAvatar() {
    if (_avatar)
        removeChild(_avatar);
    _avatar = nullptr;
    if (_covered)
        _covered->setVisible(true);
    _covered = nullptr;
}

} // namespace vesko
