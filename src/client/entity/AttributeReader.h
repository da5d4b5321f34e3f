#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace vesko::wire {

/// Reads the attributes of one element. Any order will do, but the order in which they were written is fastest.
class AttributeReader {
public:
    explicit AttributeReader(const pugi::xml_node& element) : _element(element), _next(element.first_attribute()) {}

    bool has(const char* name) const { return !_element.attribute(name).empty(); }
    /// "undefined" when it is missing.
    std::string_view text(const char* name);
    /// Cut toward zero and wrapped to 32 bits; 0 when it is missing or no number.
    int integer(const char* name);
    /// NaN when it is missing or no number.
    double real(const char* name);
    bool flag(const char* name) { return text(name) == "true"; }

private:
    pugi::xml_node _element;
    /// The one that is tried first.
    pugi::xml_attribute _next;
};

} // namespace vesko::wire
