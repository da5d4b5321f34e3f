#include "client/entity/WireValues.h"

#include "platform/io/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace vesko::wire {

std::string_view tagOf(const pugi::xml_node& node) {
    if (node.type() != pugi::node_element)
        return {};
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

pugi::xml_node findChildNode(const pugi::xml_node& parent, std::string_view tag) {
    return parent.find_child([tag](const pugi::xml_node& child) { return tagOf(child) == tag; });
}

std::vector<pugi::xml_node> childrenNamed(const pugi::xml_node& parent, std::string_view tag) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node& child : parent.children()) {
        if (tagOf(child) == tag)
            found.push_back(child);
    }
    return found;
}

OptionalText getBodyText(const pugi::xml_node& element) {
    const pugi::xml_node text = element.find_child(isText);
    return text ? OptionalText(text.value()) : std::nullopt;
}

std::string attribute(std::string_view name, std::string_view value) {
    return fmt::format("{}=\"{}\" ", name, escapeXml(value));
}

std::string element(std::string_view tag, std::string_view attributes, std::string_view content) {
    return fmt::format("<{0} {1}>{2}</{0}>", tag, attributes, content);
}

std::string plainElement(std::string_view tag, std::string_view content) {
    return fmt::format("<{0}>{1}</{0}>", tag, content);
}

} // namespace vesko::wire
