#include "platform/core/Timers.h"

#include "platform/core/Services.h"

#include <chrono>
#include <cmath>

namespace vesko {

namespace {

/// Absorbs the error of adding up sixtieths of a second.
constexpr double SLACK = 1e-6;

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Timers::Timers() : _startedAt(systemMilliseconds()) {}

TaskHandle Timers::after(Owner owner, double milliseconds, std::function<void()> call) {
    return every(std::move(owner), milliseconds, std::move(call), 1);
}

TaskHandle Timers::every(Owner owner, double milliseconds, std::function<void()> call, int count) {
    auto timer = std::make_shared<Timer>(std::move(owner));
    timer->period = milliseconds;
    timer->due = _now + milliseconds;
    timer->callsLeft = count;
    timer->call = std::move(call);
    return _timers.add(std::move(timer));
}

std::int64_t Timers::now() const {
    return std::llround(std::floor(_now + SLACK));
}

void Timers::advance(double milliseconds) {
    _now += milliseconds;
    _timers.run([this](Timer& timer) {
        if (timer.due > _now + SLACK)
            return;
        timer.due += timer.period;
        if (timer.due <= _now)
            timer.due = _now + timer.period;
        if (timer.callsLeft > 0 && --timer.callsLeft == 0)
            timer.end();
        timer.call();
    });
}

Timers& timers() {
    return instance<Timers>();
}

} // namespace vesko
