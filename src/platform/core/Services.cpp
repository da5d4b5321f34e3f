#include "platform/core/Services.h"

#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"

#include <cstdlib>
#include <utility>

namespace vesko {

namespace {

Services* running = nullptr;

} // namespace

Services::Services() : _outer(std::exchange(running, this)) {
    // Made first so that they go last: every other instance may use them in its destructor.
    instance<Timers>();
    instance<FrameClock>();
    instance<EventLoop>();
}

Services::~Services() {
    // Pending callbacks can hold objects that use other instances when they go.
    eventLoop().purge();
    frameClock().purge();
    timers().purge();

    while (!_order.empty()) {
        const auto service = std::move(_slots[_order.back()]);
        _order.pop_back();
    }
    running = _outer;
}

Services& Services::current() {
    if (!running) {
        logError("a service was used outside a running app");
        std::abort();
    }
    return *running;
}

Services* Services::active() {
    return running;
}

std::size_t Services::nextSlot() {
    static std::size_t count = 0;
    return count++;
}

void Services::install(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= _slots.size())
        _slots.resize(slot + 1);
    if (!_slots[slot])
        _order.push_back(slot);
    const auto replaced = std::exchange(_slots[slot], std::move(service));
}

} // namespace vesko
