/*
 * Paces a loop against a steady clock: both waits end in one sleep until a stored due time, then
 * report the measured gap since the previous wake.
 */
#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vesko {

FramePacer::FramePacer(double secondsPerFrame)
    : _period(std::chrono::duration_cast<Clock::duration>(Seconds(secondsPerFrame))) {}

double FramePacer::awaitFrame() {
    return awaitFrame(Seconds(_period).count());
}

double FramePacer::awaitFrame(double secondsPerFrame) {
    // With 16 ms frames due at 100, waking at 130 makes 130 the new due time, not 116.
    _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(Seconds(secondsPerFrame)), Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_last, now)).count();
}

double FramePacer::realTime() {
    return Seconds(Clock::now().time_since_epoch()).count();
}

} // namespace vesko
