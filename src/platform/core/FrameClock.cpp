/*
 * Runs delayed calls, per-frame calls and tweens from one task list, which advance feeds with the
 * seconds of each frame. Per-frame calls are also indexed by owner, and tweens by target, so that
 * lookups and removals need not walk the list. The list does the advancing and the indexes only
 * find, so a task must be in the list to run at all.
 */
#include "platform/core/FrameClock.h"

#include "platform/core/Services.h"

#include <cmath>

namespace vesko {

namespace {

class RepeatedCall final : public FrameTask {
public:
    RepeatedCall(Owner owner, double period, std::function<void()> call, int count)
        : FrameTask(std::move(owner)), _period(period), _call(std::move(call)), _callsLeft(count) {}

    // Makes at most one call a frame. With a period of 0.2, a first frame of 0.7 calls once and
    // leaves 0.5, of which the whole periods are dropped and 0.1 is kept. A period of 0 calls
    // every frame.
    void advance(double seconds) override {
        _waited += seconds;
        if (_waited < _period - SLACK)
            return;
        // What is over counts towards the next call, but a long frame makes no burst of calls.
        _waited = _period > 0 ? std::fmod(std::max(_waited - _period, 0.0), _period) : 0;
        // A count of 0 skips this and goes on without end; a count of 3 ends the task on its third
        // call. The task is ended first, so the last call already finds it over.
        if (_callsLeft > 0 && --_callsLeft == 0)
            end();
        _call();
    }

private:
    double _period;
    std::function<void()> _call;
    int _callsLeft;
    double _waited = 0;
};

class PerFrameCall final : public FrameTask {
public:
    PerFrameCall(Owner owner, Listener<double> listener)
        : FrameTask(std::move(owner)), _listener(std::move(listener)) {}

    const ListenerId& id() const { return _listener.id(); }
    void advance(double seconds) override {
        if (_listener.id().alive())
            _listener(seconds);
        else
            end();
    }

private:
    Listener<double> _listener;
};

auto isTweenOf(const Object* target) {
    // The cast holds because this is used only on the index that addTween fills, and that holds
    // nothing but tweens.
    return [target](const FrameTask& task) { return static_cast<const Tween&>(task).targets(target); };
}

auto isCallOf(const ListenerId& id) {
    return [&id](const FrameTask& task) {
        const auto* call = dynamic_cast<const PerFrameCall*>(&task);
        // Ids compare equal even after the owner has dropped its listeners, so alive() is what
        // lets the same method be added again.
        return call && call->id() == id && call->id().alive();
    };
}

} // namespace

TaskHandle FrameClock::delayCall(Owner owner, double seconds, std::function<void()> call) {
    return repeatCall(std::move(owner), seconds, std::move(call), 1);
}

TaskHandle FrameClock::repeatCall(Owner owner, double seconds, std::function<void()> call, int count) {
    return _tasks.add(std::make_shared<RepeatedCall>(std::move(owner), seconds, std::move(call), count));
}

std::shared_ptr<Tween> FrameClock::addTween(Owner owner, Object* target, double seconds, Easing easing) {
    auto tween = std::make_shared<Tween>(std::move(owner), target, seconds, easing);
    _tasks.add(tween);
    // A tween without a target is in the list alone, out of reach of removeTweens.
    if (target)
        _tweensByTarget.add(target, tween);
    return tween;
}

void FrameClock::removeTweens(const Object* target) {
    _tweensByTarget.endIf(target, isTweenOf(target));
}

bool FrameClock::isTweening(const Object* target) const {
    return std::ranges::any_of(_tweensByTarget.find(target),
                               [&](const auto& task) { return isTweenOf(target)(*task); });
}

TaskHandle FrameClock::addListener(const Object* owner, Listener<double> listener) {
    if (hasListener(owner, listener.id()))
        return {};
    auto call = std::make_shared<PerFrameCall>(owner, std::move(listener));
    _perFrameByOwner.add(owner, call);
    return _tasks.add(std::move(call));
}

void FrameClock::removeListener(const Object* owner, const ListenerId& id) {
    _perFrameByOwner.endIf(owner, isCallOf(id));
}

bool FrameClock::hasListener(const Object* owner, const ListenerId& id) const {
    return std::ranges::any_of(_perFrameByOwner.find(owner), [&](const auto& task) { return isCallOf(id)(*task); });
}

void FrameClock::purge() {
    _tasks.clear();
    _tweensByTarget.clear();
    _perFrameByOwner.clear();
}

void FrameClock::advance(double seconds) {
    // Goes first, so a task that reads elapsed() sees the time at the end of this frame.
    _elapsed += seconds;
    _tasks.run([seconds](FrameTask& task) { task.advance(seconds); });
}

FrameClock& frameClock() {
    return instance<FrameClock>();
}

} // namespace vesko
