#pragma once

#include "common/time/BoundCall.h"
#include "common/time/Ticker.h"

#include <vector>

namespace vesko {

/// One-shot calls after a delay in milliseconds. Unlike the frame clock's, they are made in the background too.
///
///     InvokeFuture::invokeLater(this, &Shop::drawPage, 100);
class InvokeFuture final : public Ticker {
public:
    struct PendingCall {
        BoundCall<> method;
        int delay = 0;
        /// When it is due, on the millisecond clock.
        std::int64_t lastTime = 0;
    };

    /// `operation` is a member function of `owner` or a lambda, and is called with `args`.
    template <class T, class Operation, class... Args>
    static void invokeLater(T* owner, Operation operation, int delayMs, Args... args) {
        add(BoundCall<>(owner, std::move(operation), std::move(args)...), delayMs);
    }
    template <class T, class Operation, class... Args>
    static void exec(T* owner, Operation operation, int delayMs, Args... args) {
        invokeLater(owner, std::move(operation), delayMs, std::move(args)...);
    }

    /// Drops every pending call of this member function. True when there was one.
    template <class Method>
    static bool cancelExec(const Object* owner, Method method) {
        return cancel(ListenerId(owner, method));
    }
    /// Returns how many calls were pending.
    static int cancelAll();

    /// The pending calls, in the order in which they were scheduled.
    static std::vector<PendingCall>& invokeList();
    static void printInfo() {}

private:
    static void add(BoundCall<> method, int delayMs);
    static bool cancel(const ListenerId& id);
    void tick() override;

    std::vector<PendingCall> _calls;
};

} // namespace vesko
