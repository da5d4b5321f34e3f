#pragma once

#include "platform/core/Task.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vesko {

/// Tasks in the order in which they were started. Tasks may be added and ended while the list is being walked.
template <class T>
class TaskList {
public:
    TaskHandle add(std::shared_ptr<T> task) {
        _tasks.push_back(std::move(task));
        return TaskHandle(_tasks.back());
    }

    /// Visits the tasks that were there at the start and are still active, each with its owner kept alive.
    template <class Visit>
    void run(Visit visit) {
        const auto snapshot = _tasks;
        for (const auto& task : snapshot) {
            if (!task->active())
                continue;
            const auto pin = task->owner().lock();
            visit(*task);
        }
        // Held until the erasing is over: what a task releases may start other tasks.
        const auto held = _tasks;
        std::erase_if(_tasks, [](const auto& task) { return !task->active(); });
    }

    template <class Predicate>
    void endIf(Predicate matches) {
        for (const auto& task : _tasks) {
            if (matches(*task))
                task->end();
        }
    }

    template <class Predicate>
    std::size_t count(Predicate matches) const {
        return std::ranges::count_if(_tasks, [&](const auto& task) { return task->active() && matches(*task); });
    }

    std::size_t size() const {
        return count([](const T&) { return true; });
    }

    void clear() {
        for (const auto& task : std::exchange(_tasks, {}))
            task->end();
    }

private:
    std::vector<std::shared_ptr<T>> _tasks;
};

} // namespace vesko
