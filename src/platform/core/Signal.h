#pragma once

#include "platform/core/Listener.h"

#include <algorithm>
#include <vector>

namespace vesko {

/// An ordered list of listeners. A dispatch calls a snapshot of it, so listeners may come and go meanwhile, and the
/// signal itself may be destroyed.
template <class... Args>
class Signal {
public:
    /// Adding a listener that is already there changes nothing.
    template <class T, class Operation>
    void add(T* owner, Operation operation) {
        insert(Listener<Args...>(owner, std::move(operation)), false);
    }

    template <class T, class Operation>
    void addOnce(T* owner, Operation operation) {
        insert(Listener<Args...>(owner, std::move(operation)), true);
    }

    template <class Method>
    void remove(const Object* owner, Method method) {
        const ListenerId id(owner, method);
        std::erase_if(_entries, [&](const auto& entry) { return entry->listener.id() == id; });
    }

    void removeAll(const Object* owner) {
        std::erase_if(_entries, [&](const auto& entry) { return entry->listener.id().ownedBy(owner); });
    }

    void removeAll() { _entries.clear(); }

    std::size_t size() const {
        return std::ranges::count_if(_entries, [](const auto& entry) { return entry->listener.id().alive(); });
    }

    void dispatch(Args... args) {
        const auto snapshot = _entries;
        std::erase_if(_entries, [](const auto& entry) { return entry->once || !entry->listener.id().alive(); });
        for (const auto& entry : snapshot)
            entry->listener(args...);
    }

private:
    struct Entry {
        Listener<Args...> listener;
        bool once;
    };

    void insert(Listener<Args...> listener, bool once) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->listener.id().alive(); });
        if (std::ranges::none_of(_entries, [&](const auto& entry) { return entry->listener.id() == listener.id(); }))
            _entries.push_back(std::make_shared<const Entry>(Entry{std::move(listener), once}));
    }

    std::vector<std::shared_ptr<const Entry>> _entries;
};

} // namespace vesko
