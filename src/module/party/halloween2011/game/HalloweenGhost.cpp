/*
 * Drives one target through its stay. Being put on the stage builds the clip, whose own events
 * then move things on: when it reports that it has appeared, the target can be caught and `count`
 * runs down, and when it reports `GONE`, the target passes that on and leaves. A hold interrupts
 * the countdown. It ends either in a release, which resumes the stay, or in `destroy`, which
 * bursts the target. Many steps are virtual, so a subclass can change single stages and keep the
 * rest.
 */
#include "module/party/halloween2011/game/HalloweenGhost.h"

#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"

namespace vesko::halloween {

namespace {

constexpr EventKey<> APPEARED{"APPEARED"};
constexpr int FIRST_RISING_FRAME = 2;

constexpr double HELD_RISE = 30;
constexpr double HELD_TILT = 20;
constexpr double RETURN_SECONDS = 0.2;
constexpr double BURST_SECONDS = 0.2;
constexpr double BURST_RISE = 20;
constexpr double BURST_GROWTH = 1.5;
constexpr double BURST_TILT = 50;

// Gives a tilt to either side: with `most` at 20, a draw of 0.75 gives (1.5 - 1) * 20 = 10
// degrees, and a draw of 0.25 gives -10.
double anyTilt(double most) {
    return (chance().random() * 2 - 1) * most;
}

} // namespace

HalloweenGhost::HalloweenGhost() {
    addEventListener(vg::ADDED_TO_STAGE, this, &HalloweenGhost::onAddedToStage);
}

void HalloweenGhost::setAppearDirection(std::string_view direction) {
    // The choice is made here and stored, so the getter reports the side really taken. If this is
    // not called, the field stays `BOTH`, which `setPos` treats like `RIGHT`.
    if (direction == BOTH)
        direction = chance().random() < 0.5 ? LEFT : RIGHT;
    _appearDirection = direction;
}

void HalloweenGhost::onAddedToStage() {
    // A caught kid is moved to another parent, and must not be built again.
    removeEventListener(vg::ADDED_TO_STAGE, this, &HalloweenGhost::onAddedToStage);
    added();
}

void HalloweenGhost::added() {
    setPos();
    // Splits the draw into near-equal thirds: 0.2 picks the first clip, 0.5 the second and 0.9 the
    // third.
    const double draw = chance().random();
    showClip(draw < 0.33 ? "Ghost1" : draw < 0.66 ? "Ghost2" : "Ghost3");
}

void HalloweenGhost::setPos() {
    // A negative horizontal scale mirrors the art, so one drawing serves both sides.
    setScaleX(_appearDirection == LEFT ? -ghostScale : ghostScale);
    setScaleY(ghostScale);
}

void HalloweenGhost::showClip(std::string_view className) {
    _clip = ModuleArt::clip(className);
    // Both listeners are in place before the clip plays, so neither event can be missed.
    _clip->addEventListener(GONE, this, &HalloweenGhost::onGone);
    _clip->addEventListener(APPEARED, this, &HalloweenGhost::onAppeared);
    _clip->gotoAndPlay(FIRST_RISING_FRAME);
    addChild(_clip);
}

void HalloweenGhost::showPose(bool caught) {
    if (!_clip)
        return;
    if (const auto pose = _clip->childByName("normal"))
        pose->setVisible(!caught);
    if (const auto pose = _clip->childByName("hit"))
        pose->setVisible(caught);
}

void HalloweenGhost::onAppeared() {
    enabled = true;
    showPose(false);
    startMove();
}

void HalloweenGhost::startMove() {
    cancelPending();
    // Tweens `count` itself, so after an interruption it holds what the resumed stay will last.
    // The easing makes it fall faster at first: halfway through a stay of 3 seconds it is 0.75,
    // not 1.5.
    frameClock().tween(this, this, count, Easing::QuadOut).to(count, 0).onComplete([this] { onEnded(); });
}

void HalloweenGhost::stopMove() {
    cancelPending();
}

void HalloweenGhost::onEnded() {
    enabled = false;
    // The clip is null once `remove` has run. Otherwise its sinking part plays, and its `GONE`
    // then completes the departure.
    if (_clip)
        _clip->gotoAndPlay("DISAPPEARING");
}

void HalloweenGhost::setHit(bool hit) {
    if (!enabled)
        return;
    _hit = hit;
    if (hit) {
        beHeld();
        floatUp(hitCount);
        return;
    }

    setFilters({});
    showPose(false);
    cancelPending();
    // Returns to the height stored by `beHeld` before hovering goes on. `enabled` stays true
    // meanwhile, so the beam can catch the ghost again on its way back.
    frameClock().tween(this, this, RETURN_SECONDS, Easing::QuadOut).y(_heldAtY).rotation(0).onComplete([this] {
        restored();
    });
}

void HalloweenGhost::beHeld() {
    showPose(true);
    // Must be read before `floatUp` starts to change the height, as a release goes back to it.
    _heldAtY = y();
    setFilters({GLOW});
    stopMove();
}

// Cancels nothing itself, so it relies on `beHeld` having stopped the stay first.
void HalloweenGhost::floatUp(double seconds) {
    frameClock()
        .tween(this, this, seconds, Easing::QuadOut)
        .y(y() - HELD_RISE)
        .rotation(anyTilt(HELD_TILT))
        .onComplete([this] { destroy(); });
}

void HalloweenGhost::restored() {
    startMove();
}

void HalloweenGhost::destroy() {
    // Keeps the object alive through the dispatch, in which a listener may let go of it.
    const auto self = shared(this);
    enabled = false;
    dispatchEvent(DESTROY);
    burst([this] { remove(); });
}

// Works from the current scale, so a mirrored target stays mirrored: -1 grows to -1.5.
void HalloweenGhost::burst(std::function<void()> whenFaded) {
    cancelPending();
    frameClock()
        .tween(this, this, BURST_SECONDS, Easing::QuadOut)
        .alpha(0)
        .y(y() - BURST_RISE)
        .scaleX(scaleX() * BURST_GROWTH)
        .scaleY(scaleY() * BURST_GROWTH)
        .rotation(anyTilt(BURST_TILT))
        .onComplete(std::move(whenFaded));
}

void HalloweenGhost::onGone() {
    removeThis();
}

void HalloweenGhost::removeThis() {
    dispatchEvent(GONE);
    remove();
}

void HalloweenGhost::remove() {
    // Clearing the field first makes a second call harmless to the clip, and dropping the
    // listeners keeps a clip that lives on from calling back. Leaving the parent comes last, since
    // that may release the last reference.
    if (const auto clip = std::exchange(_clip, nullptr))
        clip->removeEventListeners(this);
    removeFromParent();
}

} // namespace vesko::halloween
