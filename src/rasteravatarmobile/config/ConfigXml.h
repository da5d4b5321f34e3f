#pragma once

#include "platform/core/Text.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

/// How values are read from the avatar configuration files. What is absent reads as the empty text.
namespace vesko::configxml {

inline std::string_view attribute(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

/// On only for the exact text "true".
inline bool flag(pugi::xml_node element, const char* name) {
    return attribute(element, name) == "true";
}

/// The element's own text, without the white space around it.
inline std::string text(pugi::xml_node element) {
    std::string whole;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            whole += child.value();
    }
    return trim(whole);
}

inline std::string childText(pugi::xml_node element, const char* name) {
    return text(element.child(name));
}

} // namespace vesko::configxml
