#pragma once

#include "client/net/Incoming.h"
#include "platform/core/Listener.h"

#include <any>
#include <utility>

namespace vesko {

/// Extra values for the listeners of a tag. A listener that wants them adds a last parameter `const CallbackArgs*`,
/// which is null while none are set.
using CallbackArgs = std::vector<std::any>;

namespace wire {

/// Converts to `Number` and to nothing else, so that a flag cannot pass for an integer.
template <class Number>
struct Exactly {
    template <std::same_as<Number> Wanted>
    operator Wanted() const;
};

template <class Value, class Operation>
using Argument = std::conditional_t<std::is_arithmetic_v<Value> && std::is_member_function_pointer_v<Operation>,
                                    Exactly<Value>, Value&>;

template <class Operation, class T, class... Values>
concept TakesValues = OperationOf<Operation, T, Argument<Values, Operation>...>;

template <class Operation, class T, class... Values>
concept TakesValuesAndExtras = OperationOf < Operation,
        T, Argument<Values, Operation>...,
const CallbackArgs* > ;

/// A member function of `T`, or a lambda, that takes all the values of a message or none of them.
template <class Operation, class T, class... Values>
concept ListenerFor =
    TakesValues<Operation, T, Values...> || TakesValuesAndExtras<Operation, T, Values...> || OperationOf<Operation, T>;

} // namespace wire

/// A listener of one message, with its types erased.
class MessageListener {
public:
    template <class T, class Operation, class... Values>
    MessageListener(const wire::Incoming<Values...>& message, T* owner, Operation operation)
        : _id(owner, operation),
          _signature(message.signature),
          _call(unpacking<Values...>(owner, std::move(operation), std::index_sequence_for<Values...>())) {}

    const ListenerId& id() const { return _id; }

    /// False when the owner is gone. Values that were read by a row of other types are not passed on.
    bool call(const wire::Row& row, void* const* values, const CallbackArgs* extras) const;

private:
    using Call = std::function<void(void* const*, const CallbackArgs*)>;

    template <class... Values, class T, class Operation, std::size_t... Index>
    static Call unpacking(T* owner, Operation operation, std::index_sequence<Index...>) {
        return [owner, operation]([[maybe_unused]] void* const* values,
                                  [[maybe_unused]] const CallbackArgs* extras) mutable {
            if constexpr (wire::TakesValues<Operation, T, Values...>)
                callOperation(owner, operation, *static_cast<Values*>(values[Index])...);
            else if constexpr (wire::TakesValuesAndExtras<Operation, T, Values...>)
                callOperation(owner, operation, *static_cast<Values*>(values[Index])..., extras);
            else
                callOperation(owner, operation);
        };
    }

    ListenerId _id;
    const char* _signature;
    Call _call;
};

} // namespace vesko
