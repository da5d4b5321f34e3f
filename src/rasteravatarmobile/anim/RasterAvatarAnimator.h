#pragma once

#include "platform/core/EventDispatcher.h"
#include "rasteravatarmobile/anim/AnimationEvents.h"
#include "rasteravatarmobile/anim/EffectPlayer.h"
#include "rasteravatarmobile/anim/RasterMotionFrame.h"

namespace vesko {

/// One avatar's clock and player: counts ticks while the world is active, plays one motion at a time with the effects
/// beside it, and has the avatar redrawn at most once a tick, and only after a change.
class RasterAvatarAnimator : public EventDispatcher {
public:
    static constexpr int TICK_MILLISECONDS = 34;

    enum ThreadMode {
        /// Ticks by elapsed time.
        THREAD_FRAME_CLOCK,
        /// Ticks on every second display frame.
        THREAD_ENTER_FRAME,
        /// Never ticks.
        THREAD_TIMER,
    };

    /// Joins the frame clock. `whole` is the object that holds the animator, normally the avatar itself.
    RasterAvatarAnimator(AnimatedAvatar& avatar, const Object* whole);

    ThreadMode threadMode = THREAD_FRAME_CLOCK;
    bool skipIdle = false;
    bool isEffectRunning = false;

    AnimatedAvatar& avatar() const { return _avatar; }
    bool isPlaying() const { return _state.isPlaying; }
    bool isMoving() const { return _state.isMoving; }
    /// Whether another motion, or walking, may cut the playing motion short.
    bool allowIntercept() const { return _allowIntercept; }
    const std::string& currentMotion() const { return _state.currentMotion; }
    void setCurrentMotion(std::string_view name) { _state.currentMotion = name; }

    MotionList effectList() const { return _effects.effects(); }
    void setEffectList(const MotionList& effects) { _effects.start(effects); }
    /// Replaces the effect list without starting it.
    void addEffect(const MotionList& effects) { _effects.replace(effects); }

    int getFrameOffset(std::string_view type) const { return _state.frameOffsets.current(type); }
    std::optional<FrameOffset> getFrameOffsetObject(std::string_view type) const {
        return _state.frameOffsets.find(type);
    }

    /// Refused while a motion plays that allows no interception, unless forced. A null motion ends on the next tick.
    void startMotion2(std::string_view name, const std::shared_ptr<const Motion>& motion, bool force = false,
                      const std::optional<FrameOffsetPreset>& preset = {});
    void finishMotion();
    void moveStarted2();
    void stopped();
    /// Ends the motion and stops every effect; "LOOP" effects start again only with a new list.
    void reset();

    void advanceTime(double seconds);
    void toggleTicker(bool on);
    /// Leaves the frame clock until `reConnect`.
    void destroy();
    /// Drops the effects and the motion's frames; a motion that was playing ends soon after `reConnect`.
    void clearData();
    void reConnect();
    /// For an avatar in test mode: runs `count` display frames and draws the result.
    void setAnimationFrame(int count);

private:
    void parseMotionSet(const Motion* motion);
    void tickEverySecondFrame();
    void tick(int ticks);
    void updateMotion(int ticks);
    void show(const RasterMotionFrame& frame);
    void setGuardedFrame(std::string_view type, const MotionSet& set);

    AnimatedAvatar& _avatar;
    AnimationState _state;
    EffectPlayer _effects{_avatar, _state};

    std::vector<RasterMotionFrame> _avatarMotionArray;
    /// The index of the frame shown; -1 when a motion has started and shows none yet.
    int _frame = 0;
    /// Ticks since that frame was shown.
    int _currentTimeFrame = 0;
    bool _allowIntercept = false;
    /// Item types that motions leave to an effect. Noted when the first motion sets a frame, and kept from then on.
    std::optional<std::set<std::string, std::less<>>> _playingEffect;

    bool _dontRender = false;
    /// Milliseconds that did not make a whole tick.
    int _lastGetTimer = 0;
    int _internalCount = 0;
};

} // namespace vesko
