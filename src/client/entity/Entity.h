#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vesko {

/// A text that may be absent. Absent, "null", "undefined" and the empty text are four different things on the wire.
using OptionalText = std::optional<std::string>;
using TextList = std::vector<OptionalText>;

template <class Kind>
using RecordList = std::vector<std::shared_ptr<Kind>>;

/// Server XML lacks something that cannot be done without. The message that held it is dropped.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Anything that has an XML form.
class Entity {
public:
    virtual ~Entity() = default;

    /// The element as text. None when a child record or a list entry is absent, at whatever depth.
    virtual OptionalText toXMLString() const = 0;

protected:
    Entity() = default;
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;
};

} // namespace vesko
