#pragma once

#include "client/entity/Entity.h"

/// How values and elements look on the wire, for records and messages alike.
namespace vesko::wire {

/// What an absent text is written as.
inline constexpr std::string_view ABSENT_TEXT = "null";

/// The element's name without its prefix; empty for any other node.
std::string_view tagOf(const pugi::xml_node& node);
/// True for text and for a CDATA section.
bool isText(const pugi::xml_node& node);

/// The first direct child with that tag; absent when there is none or the parent is absent.
pugi::xml_node findChildNode(const pugi::xml_node& parent, std::string_view tag);
std::vector<pugi::xml_node> childrenNamed(const pugi::xml_node& parent, std::string_view tag);
/// The first direct child that is text.
OptionalText getBodyText(const pugi::xml_node& element);

/// `name="value" `, escaped, with the blank that follows every attribute.
std::string attribute(std::string_view name, std::string_view value);
/// `<tag attributes>content</tag>`. The blank after the tag is there even without attributes.
std::string element(std::string_view tag, std::string_view attributes, std::string_view content);
/// `<tag>content</tag>`.
std::string plainElement(std::string_view tag, std::string_view content);

} // namespace vesko::wire
