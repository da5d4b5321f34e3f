/*
 * Turns display time into ticks; a tick moves the motion and the effects on and redraws the avatar
 * only when something asked for it. Starting a motion loads its frames and runs one update at
 * once, so its first frame is set before the next tick. The motion and the effect player work on
 * the same `_state`, which carries the playing flag, the vertical offset and the request to draw.
 * A motion ends through `finishMotion`, which goes back to idle and tells the listeners.
 */
#include "rasteravatarmobile/anim/RasterAvatarAnimator.h"

#include "common/LorvaneConfig.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

#include <utility>

namespace vesko {
namespace {

using Const = RasterAvatarConst;

// One before index 0, so the `updateMotion(1)` of a start lands on the first frame.
constexpr int BEFORE_FIRST_FRAME = -1;

bool isMotionGroup(std::string_view name) {
    return name == Const::GHEAD || name == Const::GBODY || name == Const::GALL;
}

} // namespace

RasterAvatarAnimator::RasterAvatarAnimator(AnimatedAvatar& avatar, const Object* whole)
    : EventDispatcher(whole), _avatar(avatar) {
    toggleTicker(true);
}

void RasterAvatarAnimator::startMotion2(std::string_view name, const std::shared_ptr<const Motion>& motion, bool force,
                                        const std::optional<FrameOffsetPreset>& preset) {
    // Taken before the check below, so it holds even when the motion is refused.
    if (preset)
        _state.frameOffsets.preset(*preset);
    if (_state.isPlaying && !_state.isIdle() && !force && !_allowIntercept)
        return;

    // Still the flag of the motion being replaced; `parseMotionSet` overwrites it, so this has to
    // come first.
    if (_allowIntercept || force)
        _avatar.setStanding();
    _state.currentMotion = name;
    _state.isPlaying = true;
    _currentTimeFrame = 0;
    _frame = BEFORE_FIRST_FRAME;
    parseMotionSet(motion.get());
    _effects.motionStarted(name);

    // The first frame is set now, and drawn with the next tick.
    updateMotion(1);
    _effects.step(1);
    dispatchEvent(RasterAvatarAnimationType::AVATAR_ANIM_START);
}

// A null motion leaves an empty list and the old intercept flag. The update at the start then
// moves to index 0, and the next one finds no frame there and finishes.
void RasterAvatarAnimator::parseMotionSet(const Motion* motion) {
    _avatarMotionArray.clear();
    if (motion) {
        _allowIntercept = motion->allowIntercept;
        _avatarMotionArray = RasterMotionFrame::framesOf(*motion);
    }
}

// The event goes out last, so a listener already finds the animator idle and can start another
// motion.
void RasterAvatarAnimator::finishMotion() {
    _currentTimeFrame = 0;
    _frame = 0;
    _allowIntercept = false;
    _state.isPlaying = false;
    _state.currentMotion = Const::IDLE;
    dispatchEvent(RasterAvatarAnimationType::AVATAR_ANIM_FINISHED);
}

void RasterAvatarAnimator::moveStarted2() {
    _state.isMoving = true;
    if (_allowIntercept)
        finishMotion();
    _effects.moveStarted();
}

void RasterAvatarAnimator::stopped() {
    _state.isMoving = false;
    _effects.moveStopped();
}

void RasterAvatarAnimator::reset() {
    _effects.stopAll();
    finishMotion();
    _avatar.setStanding();
}

void RasterAvatarAnimator::advanceTime(double seconds) {
    if (!LorvaneConfig::i().WORLD_ACTIVE() || threadMode == THREAD_TIMER)
        return;
    if (threadMode == THREAD_ENTER_FRAME) {
        tickEverySecondFrame();
        return;
    }
    // The remainder is carried over, so no time is lost between display frames: with 10 ms left
    // over, 50 ms make 60, which is one tick of 34 and 26 kept. A long display frame gives several
    // ticks in a single call.
    const int total = _lastGetTimer + roundToInt(seconds * 1000);
    _lastGetTimer = total % TICK_MILLISECONDS;
    if (total >= TICK_MILLISECONDS)
        tick(total / TICK_MILLISECONDS);
}

void RasterAvatarAnimator::toggleTicker(bool on) {
    if (on)
        frameClock().addPerFrame(this, &RasterAvatarAnimator::advanceTime);
    else
        frameClock().removePerFrame(this, &RasterAvatarAnimator::advanceTime);
}

void RasterAvatarAnimator::destroy() {
    _dontRender = true;
    toggleTicker(false);
}

void RasterAvatarAnimator::clearData() {
    _dontRender = true;
    _currentTimeFrame = 0;
    _frame = BEFORE_FIRST_FRAME;
    _effects.replace({});
    _avatarMotionArray.clear();
}

void RasterAvatarAnimator::reConnect() {
    _state.frameOffsets.clear();
    _dontRender = false;
    toggleTicker(true);
}

// `_dontRender` lets `tick` through in test mode only, and there it never draws, so the picture is
// drawn once, at the end. Two display frames make a tick: a count of 10 gives 5.
void RasterAvatarAnimator::setAnimationFrame(int count) {
    _allowIntercept = true;
    _dontRender = true;
    for (int frame = 0; frame < count; ++frame)
        tickEverySecondFrame();
    _avatar.draw(_state.offsetY);
    _dontRender = false;
}

void RasterAvatarAnimator::tickEverySecondFrame() {
    _internalCount = (_internalCount + 1) % 2;
    if (_internalCount == 0)
        tick(1);
}

void RasterAvatarAnimator::tick(int ticks) {
    if (_dontRender && !_avatar.testMode())
        return;

    // Counted before `updateMotion`, which compares it with the delay of the frame shown.
    _currentTimeFrame = _state.isPlaying ? _currentTimeFrame + ticks : 0;
    _effects.updateIdle();
    updateMotion(ticks);
    _effects.step(ticks);

    // The request is taken back in test mode too, where drawing is left to `setAnimationFrame`.
    if (std::exchange(_state.needForRender, false) && !_avatar.testMode())
        _avatar.draw(_state.offsetY);
}

// The end is noticed one update after the last frame has had its time: the index first moves past
// the list, and the next call finishes the motion.
void RasterAvatarAnimator::updateMotion(int ticks) {
    if (!_state.isPlaying)
        return;

    const int frameCount = static_cast<int>(_avatarMotionArray.size());
    if (_frame >= frameCount) {
        finishMotion();
        return;
    }
    if (_frame >= 0 && !_avatarMotionArray[_frame].isOver(_currentTimeFrame, TICK_MILLISECONDS))
        return;

    // Back to the default first, so an offset lasts only as long as the frame that sets it.
    _state.offsetY = Const::DEFAULT_OFFSET_Y;
    // Late ticks skip frames: three ticks at once lead from frame 2 to frame 5, and the sets of 3
    // and 4 are not applied.
    _frame += ticks;
    _currentTimeFrame = 0;
    if (_frame < frameCount)
        show(_avatarMotionArray[_frame]);
}

// A group name stands for all its item types, and a group the configuration does not know is
// passed over. Sets are applied in order, so a later one can override an earlier one for the same
// type.
void RasterAvatarAnimator::show(const RasterMotionFrame& frame) {
    for (const MotionSet& set : frame.sets) {
        if (!isMotionGroup(set.name)) {
            setGuardedFrame(set.name, set);
        } else if (const auto* members = RasterAvatarConfiguration::i().getGroup(set.name)) {
            for (const std::string& type : *members)
                setGuardedFrame(type, set);
        }

        if (set.name == Const::GALL) {
            if (set.offsetY != Const::DEFAULT_OFFSET_Y)
                _state.offsetY = set.offsetY;
            // A frame without a value of its own keeps the current permission.
            _allowIntercept = frame.allowIntercept.value_or(_allowIntercept);
        }
    }
}

// A type that belongs to a running effect keeps the cell the effect gave it, but a redraw is asked
// for either way.
void RasterAvatarAnimator::setGuardedFrame(std::string_view type, const MotionSet& set) {
    if (!_playingEffect)
        _playingEffect = _effects.runningWithTarget();
    if (!_playingEffect->contains(type))
        _avatar.setFrame(type, set.sprite, set.x, set.y);
    _state.needForRender = true;
}

} // namespace vesko
