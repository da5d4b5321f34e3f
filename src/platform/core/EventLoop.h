#pragma once

#include "platform/core/TaskList.h"

#include <functional>

namespace vesko {

/// Something that is served between frames: the sockets, the downloads, the mixer.
class Poller : public Object {
public:
    /// Delivers whatever has arrived. Never waits.
    virtual void poll() = 0;
    /// True while an outcome is on its way that needs real time rather than frames.
    virtual bool busy() const { return false; }
};

/// One turn of the app's single thread: first what has arrived from outside, then the timers, then the frame clock.
/// It reads no clock itself; the window's loop passes real time, and a test passes its own.
class EventLoop {
public:
    /// After a stall the frame clock goes on from where it was, instead of catching up.
    static constexpr double LONGEST_FRAME = 0.25;
    /// What a turn may spend on what has arrived, in seconds of the loop's clock. A flood that takes longer goes on in
    /// the next turn, after a frame has been drawn.
    static constexpr double TURN_BUDGET = 0.008;

    /// The poller is held weakly.
    void addPoller(Poller* poller) { _pollers.emplace_back(poller); }
    /// Runs `call` at the next poll, in the background too.
    TaskHandle post(Owner owner, std::function<void()> call);
    /// Runs `call` once the pollers of this poll have delivered what they hold (of the next, outside a poll), before
    /// the timers and the frame: for work that only the last of many messages decides.
    TaskHandle afterPoll(Owner owner, std::function<void()> call);

    void poll();
    /// Whoever steps the clocks by hand polls until this is false, so that the network seems to take no time.
    bool busy() const;
    void step(double seconds);

    /// Off in the background.
    void setFramesRunning(bool running) { _framesRunning = running; }
    bool framesRunning() const { return _framesRunning; }

    /// The clock in seconds that measures a turn's budget. Without one, a turn takes whatever it needs.
    void setClock(std::function<double()> seconds) { _clock = std::move(seconds); }
    /// Counts the turns of `step`.
    long turn() const { return _turn; }
    /// False once this turn has spent its budget: a poller then keeps what it holds for the next turn. A turn always
    /// has time for one piece of work, so that a flood moves on however slow each piece is.
    bool timeLeft() const;

    void purge() {
        _posted.clear();
        _afterPoll.clear();
    }

private:
    struct Posted : Task {
        Posted(Owner owner, std::function<void()> function) : Task(std::move(owner)), call(std::move(function)) {}

        std::function<void()> call;
    };

    std::vector<Weak<Poller>> _pollers;
    TaskList<Posted> _posted;
    TaskList<Posted> _afterPoll;
    bool _framesRunning = true;
    std::function<double()> _clock;
    long _turn = 0;
    double _turnStart = 0;
    int _depth = 0;
};

/// The running app's loop.
EventLoop& eventLoop();

} // namespace vesko
