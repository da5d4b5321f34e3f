#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesko::devserver {

/// An XML element as a plain value: a request that came in, a reply being built, or a row of the data file.
///
///     Element("rm.jn.usr").with("rn", room).wrap("usr", user)
class Element {
public:
    Element() = default;
    explicit Element(std::string tag) : _tag(std::move(tag)) {}

    /// The first element of the text; none when it is not XML.
    static std::optional<Element> parse(std::string_view xml);

    /// Sets an attribute, in its old place if it has one.
    Element& with(std::string_view name, std::string_view value);
    Element& with(std::string_view name, int value);
    Element& withFlag(std::string_view name, bool value);
    Element& withText(std::string_view text);
    Element& add(Element child);
    /// Adds a wrapper around one record, or around a list of them.
    Element& wrap(std::string wrapper, Element record);
    Element& wrap(std::string wrapper, std::vector<Element> records);

    const std::string& tag() const { return _tag; }
    /// All of its own text and CDATA sections, joined.
    const std::string& text() const { return _text; }
    const std::vector<Element>& children() const { return _children; }
    /// In the order written; a test changes them freely to make a message that a server would not send.
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return _attributes; }
    std::vector<std::pair<std::string, std::string>>& attributes() { return _attributes; }
    std::vector<Element>& children() { return _children; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    bool has(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    int number(std::string_view name, int fallback = 0) const;
    bool flag(std::string_view name) const { return attribute(name) == "true"; }
    /// The attribute, cut at white space.
    std::vector<std::string> words(std::string_view name) const;
    /// The first child with that tag; an empty element without one.
    const Element& child(std::string_view tag) const;

    /// Without white space between elements, which the client would take for a wrapper's first child.
    std::string toXml() const;

private:
    std::string _tag;
    std::vector<std::pair<std::string, std::string>> _attributes;
    std::string _text;
    std::vector<Element> _children;
};

} // namespace vesko::devserver
