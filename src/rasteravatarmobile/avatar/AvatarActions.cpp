/*
 * Checks requests to walk or perform against the avatar's state, passes them to its animator and
 * reports them through the avatar's events. A started motion sets `_playing`, which stays set
 * until `motionFinished` is called. While circuling is on, that flag holds back the next costume
 * set, so the sets follow one another only if each end is reported here.
 */
#include "rasteravatarmobile/avatar/AvatarActions.h"

#include "rasteravatarmobile/avatar/RasterAvatar.h"

namespace vesko {
namespace {

std::string setName(int index) {
    return "SET" + std::to_string(index);
}

} // namespace

void AvatarActions::setCirculing(bool on) {
    _circuling = on;
    _setIndex = 0;
}

bool AvatarActions::wearsFullCostume() const {
    return _avatar.hasItemType("FULL");
}

void AvatarActions::moveStarted() {
    if (_avatar.loaded()) {
        _moving = true;
        // A costume's sheet has no cells for walking and performing at once.
        const bool performsInCostume = _playing && (_circuling || wearsFullCostume());
        if (_avatar.animator() && !performsInCostume)
            _avatar.animator()->moveStarted2();
    }
    // Reached even before the avatar has loaded: listeners hear of the walk, though `_moving` is
    // not set.
    _avatar.updateGhost();
    _avatar.dispatchEvent(RasterAvatarEvent::MOVE_STARTED);
}

void AvatarActions::stopped() {
    // Noted during a refit too, or the take-over would resume a walk that is over.
    _moving = false;
    if (!_avatar.loaded() || !_avatar.animator())
        return;
    _avatar.animator()->stopped();
    _avatar.updateGhost();
    _avatar.dispatchEvent(RasterAvatarEvent::AVATAR_STOP);
}

// A number outside the emote table, negative ones included, is ignored. `force` lifts only the
// avatar's own block; `startMotion` still leaves a playing motion alone unless that allows
// interception.
void AvatarActions::animate(int emote, bool force) {
    const bool isEmote = emote >= 0 && emote < std::ssize(RasterAvatarConst::EMOTE_MOTIONS);
    if (isEmote && (force || !_avatar.animationIntercept))
        startMotion(RasterAvatarConst::EMOTE_MOTIONS[emote]);
}

void AvatarActions::startMotion(std::string_view name) {
    RasterAvatarAnimator* animator = _avatar.animator();
    if (name.empty() || !_avatar.loaded() || !animator || !_avatar.motionEnabled)
        return;
    if (_circuling) {
        startNextSet(name);
        return;
    }

    _currentMotion = name;
    const auto motion = findVisibleMotion(_avatar.motionXML(), name);
    if (!animator->isPlaying()) {
        animator->startMotion2(name, motion);
        announceMotion();
    } else if (animator->allowIntercept()) {
        // Ends the old motion first, so its finishing event comes before the new one is announced.
        animator->reset();
        announceMotion();
        animator->startMotion2(name, motion);
    }
    _playing = true;
}

// In a full costume the walk is ended first, as its sheet cannot show both.
void AvatarActions::announceMotion() {
    if (wearsFullCostume())
        stopped();
    _avatar.dispatchEvent(RasterAvatarEvent::ANIMATION_STARTED, {_currentMotion});
}

// Sets are numbered from 0 and start over after the last. With SET0 and SET1, the third call looks
// for SET2, finds none, plays SET0 and leaves the index at 1. Without a visible SET0 to go back
// to, nothing starts.
void AvatarActions::startNextSet(std::string_view askedFor) {
    if (_playing || askedFor == "IDLE1" || askedFor == "IDLE2")
        return;

    std::string announced(askedFor);
    auto set = findVisibleMotion(_avatar.motionXML(), setName(_setIndex));
    if (!set) {
        _setIndex = 0;
        announced = setName(0);
        set = findVisibleMotion(_avatar.motionXML(), announced);
    }
    if (!set)
        return;

    _avatar.animator()->startMotion2(set->name, set);
    _avatar.animator()->skipIdle = true;
    _playing = true;
    ++_setIndex;
    _avatar.dispatchEvent(RasterAvatarEvent::RTITEM_START);
    _avatar.dispatchEvent(RasterAvatarTransitionAnim::TRANSITION_ANIMATION_START, {announced});
}

// The flag is cleared before the event, so a listener can start the next set at once.
void AvatarActions::motionFinished() {
    _avatar.setStanding();
    _playing = false;
    _avatar.dispatchEvent(RasterAvatarTransitionAnim::TRANSITION_ANIMATION_END, {});
}

} // namespace vesko
