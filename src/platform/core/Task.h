#pragma once

#include "platform/core/Object.h"

namespace vesko {

/// A piece of pending work: a delayed call, a tween, a timer or a download.
class Task {
public:
    explicit Task(Owner owner) : _owner(std::move(owner)) {}
    virtual ~Task() = default;

    const Owner& owner() const { return _owner; }
    bool active() const { return !_ended && _owner.waiting(); }
    void end() { _ended = true; }

private:
    Owner _owner;
    bool _ended = false;
};

/// Lets whoever started a task cancel just that one. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : _task(task) {}

    bool active() const {
        const auto task = _task.lock();
        return task && task->active();
    }

    void cancel() const {
        if (const auto task = _task.lock())
            task->end();
    }

private:
    std::weak_ptr<Task> _task;
};

} // namespace vesko
