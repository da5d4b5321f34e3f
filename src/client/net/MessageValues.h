#pragma once

#include "client/entity/AttributeReader.h"
#include "client/net/Incoming.h"

#include <array>
#include <variant>

namespace vesko::wire {

/// The values of one message, read as its row says. All listeners of the message get these same objects.
class MessageValues {
public:
    /// Throws ReadError when the element lacks something that the row cannot do without.
    MessageValues(const Row& row, const pugi::xml_node& message);

    MessageValues(const MessageValues&) = delete;
    MessageValues& operator=(const MessageValues&) = delete;

    /// The address of each value, in the row's order.
    void* const* addresses() const { return _addresses.data(); }

private:
    using Value = std::variant<int, bool, std::string, OptionalText, TextBag, std::shared_ptr<void>>;

    /// Reads the field into the value, and gives the address of what a listener is to get.
    void* read(const Field& field, Value& value);

    pugi::xml_node _message;
    AttributeReader _attributes;
    std::array<Value, Row::MAX_FIELDS> _values;
    std::array<void*, Row::MAX_FIELDS> _addresses{};
};

} // namespace vesko::wire
