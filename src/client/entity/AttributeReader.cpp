#include "client/entity/AttributeReader.h"

#include "platform/core/Number.h"

namespace vesko::wire {
namespace {

/// Names are two or three letters long, and a call to strcmp costs more than comparing them here.
bool sameName(const char* first, const char* second) {
    for (; *first == *second; ++first, ++second) {
        if (*first == '\0')
            return true;
    }
    return false;
}

} // namespace

std::string_view AttributeReader::text(const char* name) {
    const pugi::xml_attribute found = sameName(_next.name(), name) ? _next : _element.attribute(name);
    _next = found.next_attribute();
    return found.as_string("undefined");
}

int AttributeReader::integer(const char* name) {
    return toInt(text(name));
}

double AttributeReader::real(const char* name) {
    return toNumber(text(name));
}

} // namespace vesko::wire
