#pragma once

#include "platform/io/Xml.h"

#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// What the XML parser itself makes of a text, parsed with the options that the client gives it for that form, and
/// with no bound: the reading that `XmlDocument::parse` must take or refuse exactly as its bounds say.
struct ParserReading {
    /// The parser took the text, and it is UTF-8.
    bool parsed = false;
    /// The text holds a document type declaration.
    bool declared = false;
    /// Elements, text and CDATA nodes, and attributes, as the parser built them.
    long nodes = 0;
    /// Of the most deeply nested element: 1 for an element at the top.
    int depth = 0;
    /// Each node at the top, written out as text, the declaration left out.
    std::string printed;

    bool withinBounds(XmlDocument::Form form) const;
};

ParserReading readAsTheParserDoes(std::string_view text, XmlDocument::Form form);

/// None when `XmlDocument::parse` takes `text` exactly when the parser's own reading is within the bounds, and then
/// gives the same nodes; otherwise what differs.
std::optional<std::string> disagreementOver(std::string_view text, XmlDocument::Form form);

} // namespace vesko
