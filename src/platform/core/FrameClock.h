#pragma once

#include "platform/core/Listener.h"
#include "platform/core/TaskIndex.h"
#include "platform/core/TaskList.h"
#include "platform/core/Tween.h"

namespace vesko {

/// The clock of everything that is seen: seconds, advanced once a frame, standing still in the background.
///
/// Tasks run in the order in which they were added, and first in the frame after the one that added them. A game that
/// can be paused keeps a clock of its own and advances it from a per-frame operation.
class FrameClock {
public:
    static constexpr double FRAME = 1.0 / 60;

    TaskHandle delayCall(Owner owner, double seconds, std::function<void()> call);
    /// Calls every `seconds`, `count` times; 0 is without end.
    TaskHandle repeatCall(Owner owner, double seconds, std::function<void()> call, int count = 0);

    /// The target is held weakly. A null target makes a tween that does nothing.
    template <class T>
    TweenOf<T> tween(Owner owner, T* target, double seconds, Easing easing = Easing::Linear) {
        return {addTween(std::move(owner), target, seconds, easing), target};
    }
    template <class T>
    TweenOf<T> tween(Owner owner, const std::shared_ptr<T>& target, double seconds, Easing easing = Easing::Linear) {
        return tween(std::move(owner), target.get(), seconds, easing);
    }
    /// These two take a time that does not grow with the number of other tasks.
    void removeTweens(const Object* target);
    bool isTweening(const Object* target) const;

    /// Calls `operation(seconds)` every frame, until it is removed or its owner goes, drops its listeners or cancels
    /// its pending work. Adding it twice changes nothing.
    template <class T, class Operation>
    TaskHandle addPerFrame(T* owner, Operation operation) {
        return addListener(owner, Listener<double>(owner, std::move(operation)));
    }
    template <class Method>
    void removePerFrame(const Object* owner, Method method) {
        removeListener(owner, ListenerId(owner, method));
    }
    template <class Method>
    bool hasPerFrame(const Object* owner, Method method) const {
        return hasListener(owner, ListenerId(owner, method));
    }

    void advance(double seconds);
    /// Ends every task.
    void purge();

    /// The seconds by which the clock has been advanced in all.
    double elapsed() const { return _elapsed; }
    std::size_t taskCount() const { return _tasks.size(); }

private:
    std::shared_ptr<Tween> addTween(Owner owner, Object* target, double seconds, Easing easing);
    TaskHandle addListener(const Object* owner, Listener<double> listener);
    void removeListener(const Object* owner, const ListenerId& id);
    bool hasListener(const Object* owner, const ListenerId& id) const;

    TaskList<FrameTask> _tasks;
    TaskIndex<const Object*, FrameTask> _tweensByTarget;
    TaskIndex<const Object*, FrameTask> _perFrameByOwner;
    double _elapsed = 0;
};

/// The running app's frame clock.
FrameClock& frameClock();

} // namespace vesko
