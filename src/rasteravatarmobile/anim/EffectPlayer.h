#pragma once

#include "rasteravatarmobile/anim/AnimatedAvatar.h"
#include "rasteravatarmobile/anim/AnimationState.h"

#include <set>

namespace vesko {

/// Runs an avatar's effects beside its motions. An effect's name says when it runs: always ("LOOP", "ONCE"), while no
/// motion plays ("IDLE"), while walking ("MOVE"), or with the motion of the same name.
class EffectPlayer {
public:
    EffectPlayer(AnimatedAvatar& avatar, AnimationState& state) : _avatar(avatar), _state(state) {}

    MotionList effects() const;
    /// Takes a new list in which nothing runs.
    void replace(const MotionList& effects);
    /// Takes a new list, starts its "LOOP" and "ONCE" effects and applies its "ALWAYS" effects.
    void start(const MotionList& effects);
    void stopAll();

    void motionStarted(std::string_view name);
    void moveStarted();
    void moveStopped();
    /// Starts or stops the "IDLE" effects, by whether a motion plays.
    void updateIdle();
    void step(int ticks);

    /// The names of the running effects that have a target.
    std::set<std::string, std::less<>> runningWithTarget() const;

private:
    static constexpr int STOPPED = -1;

    struct Track {
        std::shared_ptr<const Motion> effect;
        int index = STOPPED;
        /// Ticks spent on the current frame; 0 until the frame has been acted on.
        int counter = 0;

        bool is(std::string_view name) const { return effect->name == name; }
        bool running() const { return index != STOPPED; }
        int frameCount() const { return static_cast<int>(effect->frames.size()); }
        const MotionFrame* frame() const;
        void goTo(int newIndex);
    };

    bool isFrozen(const Track& track) const;
    bool startsOver(const Track& track) const;
    /// Returns true when a "ONCE" effect has just ended.
    bool advance(Track& track, int ticks);
    void play(Track& track, int ticks);
    void act(const MotionFrame& frame);
    void apply(const MotionSet& set);

    AnimatedAvatar& _avatar;
    AnimationState& _state;
    std::vector<Track> _tracks;
};

} // namespace vesko
