#include "client/entity/RecordWriter.h"

#include "client/entity/WireValues.h"
#include "platform/core/Number.h"
#include "platform/io/Xml.h"

namespace vesko {
namespace {

std::string_view written(const OptionalText& value) {
    return value ? std::string_view(*value) : wire::ABSENT_TEXT;
}

} // namespace

void RecordWriter::attribute(const char* name, const OptionalText& value) {
    _attributes += wire::attribute(name, written(value));
}

void RecordWriter::attribute(const char* name, int value) {
    _attributes += wire::attribute(name, std::to_string(value));
}

void RecordWriter::attribute(const char* name, double value) {
    _attributes += wire::attribute(name, formatNumber(value));
}

void RecordWriter::attribute(const char* name, bool value) {
    _attributes += wire::attribute(name, value ? "true" : "false");
}

void RecordWriter::element(std::string_view tag, const OptionalText& value) {
    _content += wire::plainElement(tag, escapeXml(written(value)));
}

void RecordWriter::texts(std::string_view tag, const TextList& values) {
    for (const OptionalText& value : values)
        element(tag, value);
}

void RecordWriter::bags(const std::vector<TextBag>& values) {
    for (const TextBag& bag : values)
        _content += parseObjectToXML(bag);
}

OptionalText RecordWriter::finish(std::string_view tag) const {
    if (!_complete)
        return std::nullopt;
    return wire::element(tag, _attributes, _content);
}

void RecordWriter::append(const Entity* record) {
    const OptionalText xml = record ? record->toXMLString() : std::nullopt;
    if (xml) {
        _content += *xml;
    } else {
        _complete = false;
    }
}

} // namespace vesko
