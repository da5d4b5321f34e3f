#pragma once

#include "client/net/Incoming.h"

/// The rows of what the client sends. A request is one row too: its tag, then the values that its operation writes, in
/// order, with the same fields as an incoming row.
///
///     inline constexpr Outgoing MOVE_USER{"rm.us.mv", integer("x"), integer("y")};
///
/// `text` and `integer` are attributes, `body()` is free text in a CDATA section, `object("e")` is a map inside the
/// element `e`, and `content()` is a record's XML form.
namespace vesko::wire {

/// A record written as the message's content.
constexpr FieldOf<Entity> content() {
    return {{Field::Form::Record}};
}

/// What a request operation hands to a field of that type.
template <class Value>
struct Given;
template <>
struct Given<std::string> {
    using Type = std::string_view;
};
template <>
struct Given<int> {
    using Type = int;
};
template <>
struct Given<OptionalText> {
    using Type = std::string_view;
};
template <>
struct Given<TextBag> {
    using Type = const TextBag&;
};
template <>
struct Given<Entity> {
    using Type = const Entity&;
};

/// Whether a request can write a field of that form.
constexpr bool canWrite(Field::Form form) {
    using enum Field::Form;
    return form == Text || form == Integer || form == Body || form == Object || form == Record;
}

/// An outgoing row with its types erased.
struct OutgoingRow {
    static constexpr std::size_t MAX_FIELDS = 13;

    std::string_view tag;
    std::size_t fieldCount;
    Field fields[MAX_FIELDS];

    /// The payload. Each value is the address of what its field's type says; none when a record cannot be written.
    OptionalText write(const void* const values[]) const;
};

/// A request that writes `Values`. A row with a record gives none when the record cannot be written.
template <class... Values>
struct Outgoing : OutgoingRow {
    static constexpr bool CAN_FAIL = (std::is_same_v<Values, Entity> || ...);

    constexpr explicit Outgoing(std::string_view messageTag, FieldOf<Values>... values)
        : OutgoingRow{messageTag, sizeof...(Values), {values.field...}} {
        for (std::size_t at = 0; at < fieldCount; ++at)
            if (!canWrite(fields[at].form))
                throw "a request cannot write this field"; // Stops the build for a row that is a constant.
    }

    std::conditional_t<CAN_FAIL, OptionalText, std::string> operator()(typename Given<Values>::Type... values) const {
        const void* const erased[] = {&values..., nullptr};
        if constexpr (CAN_FAIL)
            return write(erased);
        else
            return *write(erased);
    }
};

} // namespace vesko::wire
