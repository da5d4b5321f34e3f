/*
 * Appends attributes to XML elements; a number becomes text through `formatNumber` and then takes
 * the string's path.
 */
#include "display/XmlOutput.h"

#include "platform/core/Number.h"

namespace vesko {

void addAttribute(pugi::xml_node element, const char* name, const std::string& text) {
    element.append_attribute(name) = text.c_str();
}

void addAttribute(pugi::xml_node element, const char* name, double number) {
    addAttribute(element, name, formatNumber(number));
}

} // namespace vesko
