#pragma once

#include "platform/core/Task.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace vesko {

/// Finds the tasks filed under one key without walking all the others. It holds them weakly and forgets those that
/// have ended, so that it stays as small as the work that is really pending.
template <class Key, class T>
class TaskIndex {
public:
    void add(const Key& key, const std::shared_ptr<T>& task) {
        auto& filed = _byKey[key];
        std::erase_if(filed, ended);
        filed.push_back(task);
        if (_byKey.size() > 2 * _keysAfterSweep + SWEEP_FLOOR)
            sweep();
    }

    /// The active tasks under the key.
    std::vector<std::shared_ptr<T>> find(const Key& key) const {
        std::vector<std::shared_ptr<T>> found;
        if (const auto filed = _byKey.find(key); filed != _byKey.end()) {
            for (const auto& weak : filed->second) {
                if (auto task = weak.lock(); task && task->active())
                    found.push_back(std::move(task));
            }
        }
        return found;
    }

    /// Ends every task under the key that `matches`.
    template <class Predicate>
    void endIf(const Key& key, Predicate matches) {
        for (const auto& task : find(key)) {
            if (matches(*task))
                task->end();
        }
    }

    void clear() {
        _byKey.clear();
        _keysAfterSweep = 0;
    }

private:
    static constexpr std::size_t SWEEP_FLOOR = 64;

    static bool ended(const std::weak_ptr<T>& weak) {
        const auto task = weak.lock();
        return !task || !task->active();
    }

    /// Keys whose work has all ended go, once there are twice as many keys as after the last sweep.
    void sweep() {
        for (auto entry = _byKey.begin(); entry != _byKey.end();) {
            std::erase_if(entry->second, ended);
            entry = entry->second.empty() ? _byKey.erase(entry) : std::next(entry);
        }
        _keysAfterSweep = _byKey.size();
    }

    std::unordered_map<Key, std::vector<std::weak_ptr<T>>> _byKey;
    std::size_t _keysAfterSweep = 0;
};

} // namespace vesko
