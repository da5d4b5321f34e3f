#pragma once

#include "common/time/BoundCall.h"
#include "common/time/Ticker.h"

#include <vector>

namespace vesko {

/// Periodic calls, timed in milliseconds. Unlike the frame clock's, they are made in the background too.
class TaskScheduler final : public Ticker {
public:
    static constexpr int DEFAULT_COUNT = 100000000;

    struct Record {
        BoundCall<const Record&> method;
        int delay = 0;
        int period = 0;
        /// How many calls to make; 0 or less is without end.
        int count = 0;
        /// The clock at the end of the latest call; before the first, the time from which the first period counts.
        std::int64_t lastTime = 0;
        /// The calls that have been completed.
        int invokeCount = 0;
    };

    /// Calls `operation`, a member function of `owner` or a lambda, with `args`: first after `delayMs` + `periodMs`,
    /// and then each time `periodMs` have passed since the end of the previous call.
    template <class T, class Operation, class... Args>
    static std::shared_ptr<Record> schedule(T* owner, Operation operation, int delayMs, int periodMs,
                                            int count = DEFAULT_COUNT, Args... args) {
        const BoundCall<> call(owner, std::move(operation), std::move(args)...);
        return add(call.id(), {owner, [call](const Record&) { call(); }}, delayMs, periodMs, count);
    }

    /// The same, but each call gets the task's record in front of `args`.
    template <class T, class Operation, class... Args>
    static std::shared_ptr<Record> scheduleCounter(T* owner, Operation operation, int delayMs, int periodMs,
                                                   int count = DEFAULT_COUNT, Args... args) {
        const BoundCall<const Record&> call(owner, std::move(operation), std::move(args)...);
        return add(call.id(), call, delayMs, periodMs, count);
    }

    /// A task that has made its last call still counts until the next tick.
    template <class Method>
    static bool isRunning(const Object* owner, Method method) {
        return has(ListenerId(owner, method));
    }
    /// Drops every task of this member function.
    template <class Method>
    static Method remove(const Object* owner, Method method) {
        drop(ListenerId(owner, method));
        return method;
    }
    static void removeAll();

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Record> task;
    };

    static std::shared_ptr<Record> add(const ListenerId& id, BoundCall<const Record&> method, int delayMs, int periodMs,
                                       int count);
    static bool has(const ListenerId& id);
    static void drop(const ListenerId& id);
    void dropIf(const std::function<bool(const Entry&)>& matches);
    void tick() override;

    std::vector<Entry> _entries;
};

} // namespace vesko
