#include "client/net/MessageValues.h"

#include "client/entity/EntityFactory.h"
#include "client/entity/WireValues.h"

namespace vesko::wire {
namespace {

pugi::xml_node unwrap(const pugi::xml_node& message, std::string_view wrapperTag) {
    const pugi::xml_node wrapper = findChildNode(message, wrapperTag);
    if (!wrapper)
        throw ReadError("a wrapper is missing");
    return wrapper.first_child();
}

} // namespace

MessageValues::MessageValues(const Row& row, const pugi::xml_node& message) : _message(message), _attributes(message) {
    for (std::size_t index = 0; index < row.fieldCount; ++index)
        _addresses[index] = read(row.fields[index], _values[index]);
}

void* MessageValues::read(const Field& field, Value& value) {
    using Box = std::shared_ptr<void>;

    switch (field.form) {
    case Field::Form::Text:
        return &value.emplace<std::string>().append(_attributes.text(field.name));
    case Field::Form::Integer:
        return &value.emplace<int>(_attributes.integer(field.name));
    case Field::Form::IntegerOr:
        return &value.emplace<int>(_attributes.integer(_attributes.has(field.name) ? field.name : field.otherName));
    case Field::Form::Flag:
        return &value.emplace<bool>(_attributes.flag(field.name));
    case Field::Form::Body:
        return &value.emplace<OptionalText>(getBodyText(_message));
    case Field::Form::Record:
        return value.emplace<Box>(field.readBoxed(unwrap(_message, field.name))).get();
    case Field::Form::List:
        return value.emplace<Box>(field.readBoxed(findChildNode(_message, field.name))).get();
    case Field::Form::Object:
        return &value.emplace<TextBag>(EntityFactory::parseObject(findChildNode(_message, field.name)));
    case Field::Form::WrappedObject:
        return &value.emplace<TextBag>(EntityFactory::parseObject(unwrap(_message, field.name)));
    }
    throw ReadError("a field has no known form");
}

} // namespace vesko::wire
