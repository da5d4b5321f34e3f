#pragma once

#include "platform/io/Xml.h"

#include <vector>

namespace vesko {

/// One "object" element of a layout file. It keeps its document alive.
class LayoutNode {
public:
    /// The root of a layout; none when the text is not XML.
    static std::optional<LayoutNode> parse(std::string_view text);

    /// "sprite", "button", "textfield" or "bitmap"; anything else is passed over.
    std::string_view type() const { return text("type"); }
    std::string_view text(const char* attribute) const { return _element.attribute(attribute).value(); }
    /// Cut toward zero; 0 when absent or not a number.
    int integer(const char* attribute) const;
    /// The texture key of the file that an attribute names: the name up to its first full stop.
    std::string key(const char* attribute) const;
    /// In drawing order.
    std::vector<LayoutNode> children() const;

    /// The keys of every piece that this node and those beneath it name, in document order.
    std::vector<std::string> pieceKeys() const;

private:
    LayoutNode(XmlDocument document, pugi::xml_node element) : _document(std::move(document)), _element(element) {}

    void collectPieceKeys(std::vector<std::string>& keys) const;

    XmlDocument _document;
    pugi::xml_node _element;
};

} // namespace vesko
