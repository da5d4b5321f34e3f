/*
 * Orders the work of a turn: posted calls, pollers, the calls that wait for the pollers, then
 * timers and frames. step may be entered again from inside itself; _depth tells the outer step
 * from the inner ones, so that only the outer one counts a turn and restarts the budget.
 */
#include "platform/core/EventLoop.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/core/Timers.h"

namespace vesko {

TaskHandle EventLoop::post(Owner owner, std::function<void()> call) {
    return _posted.add(std::make_shared<Posted>(std::move(owner), std::move(call)));
}

TaskHandle EventLoop::afterPoll(Owner owner, std::function<void()> call) {
    return _afterPoll.add(std::make_shared<Posted>(std::move(owner), std::move(call)));
}

void EventLoop::poll() {
    const auto runOnce = [](Posted& posted) {
        posted.end();
        posted.call();
    };
    _posted.run(runOnce);

    std::erase_if(_pollers, [](const auto& poller) { return !poller; });
    // Goes through a copy, since a poller that adds another could otherwise move the vector under
    // the loop.
    for (const auto& weak : std::vector(_pollers)) {
        if (const auto poller = weak.lock())
            poller->poll();
    }
    _afterPoll.run(runOnce);
}

bool EventLoop::busy() const {
    return _posted.size() > 0 || _afterPoll.size() > 0 ||
           std::ranges::any_of(_pollers, [](const auto& poller) { return poller && poller.get()->busy(); });
}

bool EventLoop::timeLeft() const {
    return !_clock || _clock() - _turnStart < TURN_BUDGET;
}

void EventLoop::step(double seconds) {
    // A step taken from inside a turn, by a listener that waits for something, is part of that turn.
    if (_depth == 0) {
        ++_turn;
        _turnStart = _clock ? _clock() : 0;
    }
    ++_depth;
    poll();
    // Timers take milliseconds and get the whole of a stall, the frame clock only its first part:
    // a step of 3 seconds gives them 3000 and 0.25.
    timers().advance(seconds * 1000);
    if (_framesRunning)
        frameClock().advance(std::min(seconds, LONGEST_FRAME));
    --_depth;
}

EventLoop& eventLoop() {
    return instance<EventLoop>();
}

} // namespace vesko
