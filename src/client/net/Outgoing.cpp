#include "client/net/Outgoing.h"

#include "client/entity/WireValues.h"
#include "client/net/Payload.h"

namespace vesko::wire {

OptionalText OutgoingRow::write(const void* const values[]) const {
    std::string attributes;
    std::string content;
    for (std::size_t at = 0; at < fieldCount; ++at) {
        const Field& field = fields[at];
        const void* value = values[at];
        switch (field.form) {
        case Field::Form::Text:
            attributes += attribute(field.name, *static_cast<const std::string_view*>(value));
            break;
        case Field::Form::Integer:
            attributes += attribute(field.name, std::to_string(*static_cast<const int*>(value)));
            break;
        case Field::Form::Body:
            content += cdata(*static_cast<const std::string_view*>(value));
            break;
        case Field::Form::Object:
            content += plainElement(field.name, parseObjectToXML(*static_cast<const TextBag*>(value)));
            break;
        case Field::Form::Record: {
            const OptionalText xml = static_cast<const Entity*>(value)->toXMLString();
            if (!xml)
                return std::nullopt;
            content += *xml;
            break;
        }
        case Field::Form::IntegerOr:
        case Field::Form::Flag:
        case Field::Form::List:
        case Field::Form::WrappedObject:
            break; // No row of these is ever made.
        }
    }
    return element(tag, attributes, content);
}

} // namespace vesko::wire
