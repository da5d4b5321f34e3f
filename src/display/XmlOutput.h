#pragma once

#include <pugixml.hpp>

#include <string>

// How layout and atlas files are written.

namespace vesko {

void addAttribute(pugi::xml_node element, const char* name, const std::string& text);
/// In the shortest form that reads back.
void addAttribute(pugi::xml_node element, const char* name, double number);

} // namespace vesko
