#include "display/XmlOutput.h"

#include "platform/core/Number.h"

#include <sstream>

namespace vesko {

void addAttribute(pugi::xml_node element, const char* name, const std::string& text) {
    element.append_attribute(name) = text.c_str();
}

void addAttribute(pugi::xml_node element, const char* name, double number) {
    addAttribute(element, name, formatNumber(number));
}

std::string toIndentedXml(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "  ");
    return std::move(text).str();
}

} // namespace vesko
