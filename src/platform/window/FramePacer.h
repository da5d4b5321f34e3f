#pragma once

#include <chrono>

namespace vesko {

/// Keeps a loop to a steady rate in real time. A late frame is not made up for.
class FramePacer {
public:
    explicit FramePacer(double secondsPerFrame);

    /// Sleeps until the next frame is due, and gives the seconds since the one before.
    double awaitFrame();
    /// The same, when this frame comes `secondsPerFrame` after the one before.
    double awaitFrame(double secondsPerFrame);

    /// Seconds of real time since some moment before, for whoever measures a turn of the loop.
    static double realTime();

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::duration _period;
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace vesko
