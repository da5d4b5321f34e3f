#pragma once

#include "platform/core/Timers.h"

namespace vesko {

/// Base of the services that work through a list on the millisecond clock, also in the background. Its timer runs
/// only while there is something on the list.
class Ticker : public Object {
public:
    static constexpr int PERIOD_MS = 1;

protected:
    virtual void tick() = 0;

    void startTicking() {
        if (!_timer.active())
            _timer = timers().every(this, PERIOD_MS, [this] { tick(); });
    }
    void stopTicking() { _timer.cancel(); }

private:
    TaskHandle _timer;
};

} // namespace vesko
