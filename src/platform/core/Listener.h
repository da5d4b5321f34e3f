#pragma once

#include "platform/core/Counted.h"
#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace vesko {

/// The identity of a listener: its owner and its member function. A lambda equals nothing, not even itself, and is
/// removed by its owner alone. It ends with its owner, and when its owner drops its listeners.
class ListenerId : public Counted<ListenerId> {
public:
    template <class Operation>
    ListenerId(const Object* owner, const Operation& operation)
        : _owner(owner->life()), _epoch(_owner->listenerEpoch()) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            static_assert(sizeof operation <= sizeof _method);
            std::memcpy(_method.data(), &operation, sizeof operation);
            _named = true;
        }
    }

    bool operator==(const ListenerId& other) const {
        return _named && other._named && _owner == other._owner && _method == other._method;
    }
    bool ownedBy(const Object* owner) const { return _owner == owner->life(); }
    bool alive() const { return _owner->listenerEpoch() == _epoch && _owner->alive(); }
    /// Keeps the owner alive for the length of a call; null once it is gone or has dropped its listeners.
    std::shared_ptr<Object> pin() const { return _owner->listenerEpoch() == _epoch ? _owner->pin() : nullptr; }

private:
    std::shared_ptr<Life> _owner;
    std::uint64_t _epoch;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    bool _named = false;
};

/// True when `Operation`, a member function of `T` or a lambda, can be called with `Args`.
template <class Operation, class T, class... Args>
concept OperationOf = (std::is_member_function_pointer_v<Operation> && std::is_invocable_v<Operation, T*, Args...>) ||
                      (!std::is_member_pointer_v<Operation> && std::is_invocable_v<Operation&, Args...>);

/// Calls a member function on `owner`, or a lambda without it.
template <class T, class Operation, class... Args>
void callOperation([[maybe_unused]] T* owner, Operation& operation, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<std::remove_const_t<Operation>>)
        (owner->*operation)(std::forward<Args>(args)...);
    else
        operation(std::forward<Args>(args)...);
}

/// An operation of a weakly held owner. The operation takes all of `Args`, or nothing.
template <class... Args>
class Listener {
public:
    template <class T, class Operation>
    requires OperationOf<Operation, T, Args...> || OperationOf<Operation, T> Listener(T* owner, Operation operation)
        : _id(owner, operation), _call([owner, operation]([[maybe_unused]] Args... args) mutable {
              if constexpr (OperationOf<Operation, T, Args...>)
                  callOperation(owner, operation, std::forward<Args>(args)...);
              else
                  callOperation(owner, operation);
          }) {}

    const ListenerId& id() const { return _id; }

    /// Does nothing once the owner is gone.
    void operator()(Args... args) const {
        if (const auto pin = _id.pin())
            _call(std::forward<Args>(args)...);
    }

private:
    ListenerId _id;
    std::function<void(Args...)> _call;
};

} // namespace vesko
