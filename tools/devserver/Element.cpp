/*
 * Converts between XML text and a tree of Element values. parse() lets pugixml read the text, and
 * convert() copies the result recursively into Elements, which own their strings and so outlive
 * the pugixml document; toXml() builds a new document from the tree and prints it. The setters
 * return the element itself so that calls can be chained, and the readers answer a missing
 * attribute or child with a fallback instead of failing.
 */
#include "devserver/Element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace vesko::devserver {
namespace {

// The root counts as depth 0, so a tree may have 33 levels; one more makes the whole parse() fail,
// which bounds the recursion of convert().
constexpr int DEEPEST_NESTING = 32;

std::optional<Element> convert(const pugi::xml_node& node, int depth) {
    if (depth > DEEPEST_NESTING)
        return std::nullopt;

    Element element(node.name());
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.with(attribute.name(), attribute.value());

    // Pieces of text around child elements are joined: "a", a child, then "c" give the text "ac",
    // and where the child stood between them is not kept.
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            text += child.value();
            continue;
        }
        std::optional<Element> converted = convert(child, depth + 1);
        if (!converted)
            return std::nullopt;
        element.add(std::move(*converted));
    }
    element.withText(text);
    return element;
}

} // namespace

std::optional<Element> Element::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    return convert(document.document_element(), 0);
}

Element& Element::with(std::string_view name, std::string_view value) {
    for (auto& [key, stored] : _attributes) {
        if (key == name) {
            stored = value;
            return *this;
        }
    }
    _attributes.emplace_back(name, value);
    return *this;
}

Element& Element::with(std::string_view name, int value) {
    return with(name, std::to_string(value));
}

// Has its own name because a bool given to with() would pick the int overload and be written as 1
// or 0.
Element& Element::withFlag(std::string_view name, bool value) {
    return with(name, value ? "true" : "false");
}

Element& Element::withText(std::string_view text) {
    _text = text;
    return *this;
}

Element& Element::add(Element child) {
    _children.push_back(std::move(child));
    return *this;
}

Element& Element::wrap(std::string wrapper, Element record) {
    return add(Element(std::move(wrapper)).add(std::move(record)));
}

Element& Element::wrap(std::string wrapper, std::vector<Element> records) {
    // An empty list still adds the wrapper, without children.
    Element list(std::move(wrapper));
    list._children = std::move(records);
    return add(std::move(list));
}

bool Element::has(std::string_view name) const {
    return std::ranges::any_of(_attributes, [name](const auto& attribute) { return attribute.first == name; });
}

std::string Element::attribute(std::string_view name, std::string_view fallback) const {
    for (const auto& [key, value] : _attributes) {
        if (key == name)
            return value;
    }
    return std::string(fallback);
}

int Element::number(std::string_view name, int fallback) const {
    const std::string text = attribute(name);
    int value = fallback;
    // from_chars leaves the value alone when the text does not start with a number or the number
    // does not fit an int, so "abc" gives the fallback, while "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> Element::words(std::string_view name) const {
    std::istringstream text(attribute(name));
    return {std::istream_iterator<std::string>(text), std::istream_iterator<std::string>()};
}

const Element& Element::child(std::string_view tag) const {
    // Shared and never changed, so the reference outlives the call and lookups can be chained even
    // where a tag is missing.
    static const Element NONE;
    const auto found = std::ranges::find(_children, tag, &Element::tag);
    return found == _children.end() ? NONE : *found;
}

std::string Element::toXml() const {
    const auto appendTo = [](const auto& recurse, const Element& element, pugi::xml_node parent) -> void {
        pugi::xml_node node = parent.append_child(element._tag.c_str());
        for (const auto& [name, value] : element._attributes)
            node.append_attribute(name.c_str()) = value.c_str();
        if (!element._text.empty())
            node.text() = element._text.c_str();
        for (const Element& child : element._children)
            recurse(recurse, child, node);
    };
    pugi::xml_document document;
    appendTo(appendTo, *this, document);

    std::ostringstream xml;
    // print(), unlike save(), writes no XML declaration.
    document.print(xml, "", pugi::format_raw);
    return xml.str();
}

} // namespace vesko::devserver
