#include "common/time/TaskScheduler.h"

#include "platform/core/Services.h"

namespace vesko {

std::shared_ptr<TaskScheduler::Record> TaskScheduler::add(const ListenerId& id, BoundCall<const Record&> method,
                                                          int delayMs, int periodMs, int count) {
    auto task = std::make_shared<Record>(Record{std::move(method), delayMs, periodMs, count, timers().now() + delayMs});
    TaskScheduler& scheduler = instance<TaskScheduler>();
    scheduler._entries.push_back({id, task});
    scheduler.startTicking();
    return task;
}

bool TaskScheduler::has(const ListenerId& id) {
    return std::ranges::any_of(instance<TaskScheduler>()._entries,
                               [&](const Entry& entry) { return entry.id == id && entry.task->method.waiting(); });
}

void TaskScheduler::drop(const ListenerId& id) {
    instance<TaskScheduler>().dropIf([&](const Entry& entry) { return entry.id == id; });
}

void TaskScheduler::removeAll() {
    instance<TaskScheduler>().dropIf([](const Entry&) { return true; });
}

void TaskScheduler::dropIf(const std::function<bool(const Entry&)>& matches) {
    std::erase_if(_entries, matches);
    if (_entries.empty())
        stopTicking();
}

void TaskScheduler::tick() {
    dropIf([](const Entry& entry) {
        const Record& task = *entry.task;
        return !task.method.waiting() || (task.count > 0 && task.invokeCount >= task.count);
    });

    for (const Entry& entry : std::vector(_entries)) {
        Record& task = *entry.task;
        const bool removed = std::ranges::find(_entries, entry.task, &Entry::task) == _entries.end();
        if (removed || timers().now() - task.lastTime < task.period)
            continue;
        // Also read before the call, so that a tick which comes while it runs does not call it again.
        task.lastTime = timers().now();
        task.method(task);
        ++task.invokeCount;
        // The next period counts from the end of this call, so a slow call does not make the next one come early.
        task.lastTime = timers().now();
    }
}

} // namespace vesko
