#pragma once

#include "platform/core/TaskList.h"

#include <functional>

namespace vesko {

/// The millisecond clock and its timers. Unlike the frame clock it goes on in the background.
///
/// A timer fires at most once per advance, never inside the call that set it, and timers that are due together fire in
/// the order in which they were set.
class Timers {
public:
    Timers();

    TaskHandle after(Owner owner, double milliseconds, std::function<void()> call);
    /// Fires every `milliseconds`, `count` times; 0 is without end.
    TaskHandle every(Owner owner, double milliseconds, std::function<void()> call, int count = 0);

    /// Whole milliseconds since start-up.
    std::int64_t now() const;
    /// Milliseconds since 1970.
    std::int64_t wallClock() const { return _startedAt + now(); }
    void setWallClock(std::int64_t milliseconds) { _startedAt = milliseconds - now(); }

    void advance(double milliseconds);
    void purge() { _timers.clear(); }
    std::size_t taskCount() const { return _timers.size(); }

private:
    struct Timer : Task {
        using Task::Task;

        double period = 0;
        double due = 0;
        int callsLeft = 0;
        std::function<void()> call;
    };

    TaskList<Timer> _timers;
    double _now = 0;
    std::int64_t _startedAt;
};

/// The running app's millisecond clock.
Timers& timers();

} // namespace vesko
