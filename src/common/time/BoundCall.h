#pragma once

#include "platform/core/Listener.h"

#include <functional>

namespace vesko {

/// An operation of an owner with its arguments, waiting to be called with `Leading` in front of them. It lapses when
/// the owner goes or cancels its pending work.
template <class... Leading>
class BoundCall {
public:
    template <class T, class Operation, class... Args>
    BoundCall(T* owner, Operation operation, Args... args)
        : _owner(owner), _id(owner, operation), _call([owner, operation, args...](Leading... leading) mutable {
              callOperation(owner, operation, leading..., args...);
          }) {}

    const ListenerId& id() const { return _id; }
    bool waiting() const { return _owner.waiting(); }

    void operator()(Leading... leading) const {
        if (const auto pin = _owner.lock())
            _call(leading...);
    }

private:
    Owner _owner;
    ListenerId _id;
    std::function<void(Leading...)> _call;
};

} // namespace vesko
