#include "client/entity/RecordReader.h"

#include "client/entity/EntityFactory.h"

namespace vesko {

void RecordReader::attribute(const char* name, OptionalText& value) {
    value = _attributes.text(name);
}

void RecordReader::attribute(const char* name, int& value) {
    value = _attributes.integer(name);
}

void RecordReader::attribute(const char* name, double& value) {
    value = _attributes.real(name);
}

void RecordReader::attribute(const char* name, bool& value) {
    value = _attributes.flag(name);
}

void RecordReader::bodyWrittenAs(const char*, OptionalText& value) const {
    value = EntityFactory::parseString(_element);
}

void RecordReader::bodyNotWritten(OptionalText& value) const {
    value = EntityFactory::parseString(_element);
}

void RecordReader::element(std::string_view tag, OptionalText& value) const {
    value = EntityFactory::parseString(EntityFactory::findNode(_element, tag));
}

void RecordReader::texts(std::string_view tag, TextList& values) const {
    values = EntityFactory::parseListString(_element, tag);
}

void RecordReader::bags(std::vector<TextBag>& values) const {
    values = EntityFactory::parseListMap(_element).value();
}

} // namespace vesko
