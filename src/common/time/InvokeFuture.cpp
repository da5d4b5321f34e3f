/*
 * Keeps delayed calls in one shared list and makes the due ones at each tick. Adding a call starts
 * the ticking, and a tick that finds the list empty stops it.
 */
#include "common/time/InvokeFuture.h"

#include "platform/core/Services.h"

#include <utility>

namespace vesko {

std::vector<InvokeFuture::PendingCall>& InvokeFuture::invokeList() {
    auto& calls = instance<InvokeFuture>()._calls;
    // Calls whose owner has gone or cancelled are dropped at each access, so they are neither
    // counted nor keep the ticking alive.
    std::erase_if(calls, [](const PendingCall& call) { return !call.method.waiting(); });
    return calls;
}

void InvokeFuture::add(BoundCall<> method, int delayMs) {
    invokeList().push_back({std::move(method), delayMs, timers().now() + delayMs});
    instance<InvokeFuture>().startTicking();
}

bool InvokeFuture::cancel(const ListenerId& id) {
    return std::erase_if(invokeList(), [&](const PendingCall& call) { return call.method.id() == id; }) > 0;
}

int InvokeFuture::cancelAll() {
    return static_cast<int>(std::exchange(invokeList(), {}).size());
}

void InvokeFuture::tick() {
    if (invokeList().empty()) {
        stopTicking();
        return;
    }

    // Searched afresh after each call, which may have added calls or cancelled some.
    const auto isDue = [](const PendingCall& call) { return call.lastTime <= timers().now(); };
    // Due calls run in scheduling order, not by due time: if a 300 ms call and a later 100 ms call
    // are both due, the 300 ms one goes first.
    for (auto due = std::ranges::find_if(_calls, isDue); due != _calls.end();
         due = std::ranges::find_if(_calls, isDue)) {
        // Moved out and erased before it runs, because the call may itself change _calls and so
        // invalidate the iterator.
        const BoundCall<> method = std::move(due->method);
        _calls.erase(due);
        method();
    }
}

} // namespace vesko
