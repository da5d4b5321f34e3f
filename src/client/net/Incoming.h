#pragma once

#include "client/entity/Map.h"
#include "client/entity/Record.h"

/// The stuff that the message tables are made of. A message is one row: its tag, then the values that its listeners
/// get, in order.
///
///     inline constexpr Incoming ROOM_USER_MOVED{"rm.us.mv", text("un"), text("rn"), integer("x"), integer("y")};
namespace vesko::wire {

/// How one value is found in a message element.
struct Field {
    enum class Form { Text, Integer, IntegerOr, Flag, Body, Record, List, Object, WrappedObject };

    Form form = Form::Text;
    const char* name = "";
    const char* otherName = "";
    std::shared_ptr<void> (*readBoxed)(const pugi::xml_node&) = nullptr;
};

/// A field that knows the type its listeners get.
template <class Value>
struct FieldOf {
    Field field;
};

/// An attribute; "undefined" when it is missing.
constexpr FieldOf<std::string> text(const char* attribute) {
    return {{Field::Form::Text, attribute}};
}

/// An attribute, cut toward zero and wrapped to 32 bits; 0 when it is missing or no number.
constexpr FieldOf<int> integer(const char* attribute) {
    return {{Field::Form::Integer, attribute}};
}

/// An integer that is read from the second attribute when the first is missing.
constexpr FieldOf<int> integerOr(const char* attribute, const char* otherAttribute) {
    return {{Field::Form::IntegerOr, attribute, otherAttribute}};
}

/// An attribute that is true only when it says "true".
constexpr FieldOf<bool> flag(const char* attribute) {
    return {{Field::Form::Flag, attribute}};
}

/// The message's first text or CDATA child; none without one.
constexpr FieldOf<OptionalText> body() {
    return {{Field::Form::Body}};
}

/// The first child of the wrapper; none when the wrapper is empty. Without the wrapper the message is dropped.
template <class Kind>
constexpr FieldOf<std::shared_ptr<Kind>> record(const char* wrapper) {
    return {{Field::Form::Record, wrapper, "", &Record<Kind>::readBoxed}};
}

/// The children of the wrapper that bear the kind's tag; empty without the wrapper.
template <class Kind>
constexpr FieldOf<RecordList<Kind>> list(const char* wrapper) {
    return {{Field::Form::List, wrapper, "", &Record<Kind>::readListBoxed}};
}

/// The children of that element as keys and texts; empty without the element.
constexpr FieldOf<TextBag> object(const char* element) {
    return {{Field::Form::Object, element}};
}

/// The same of the wrapper's first child. Without the wrapper the message is dropped.
constexpr FieldOf<TextBag> wrappedObject(const char* wrapper) {
    return {{Field::Form::WrappedObject, wrapper}};
}

/// Its address stands for a list of value types, once those types have been erased.
template <class... Values>
inline constexpr char SIGNATURE = 0;

/// A row with its types erased, as the connection's tables hold it. Rows are constants that outlive every connection.
struct Row {
    static constexpr std::size_t MAX_FIELDS = 7;

    std::string_view tag;
    const char* signature;
    std::size_t fieldCount;
    Field fields[MAX_FIELDS];

    /// A row can be given wherever a tag is asked for.
    constexpr operator std::string_view() const { return tag; }
};

/// A message whose listeners take `Values`.
template <class... Values>
struct Incoming : Row {
    constexpr explicit Incoming(std::string_view messageTag, FieldOf<Values>... values)
        : Row{messageTag, &SIGNATURE<Values...>, sizeof...(Values), {values.field...}} {}
};

} // namespace vesko::wire
