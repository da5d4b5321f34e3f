#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// A parsed XML text. Copies share the document, and its nodes are valid while any copy lives.
class XmlDocument {
public:
    enum class Form {
        File, ///< one root element; white space between elements is dropped
        Message, ///< any number of top-level nodes; white space stays as text nodes
    };

    /// Elements nested deeper than this are refused, so that readers may recurse.
    static constexpr int MAX_DEPTH = 128;
    /// A message is refused when the parser builds more nodes than this for it, counting its elements, text and CDATA
    /// nodes, and attributes. No server's message comes near it.
    static constexpr int MAX_MESSAGE_NODES = 200'000;
    /// What the parser may take for a message's nodes, besides its copy of the text: enough for `MAX_MESSAGE_NODES`
    /// nodes of the largest kind, an element, in the pages of 32 KiB that it keeps them in (510 to a page).
    static constexpr std::size_t MAX_MESSAGE_MEMORY = (MAX_MESSAGE_NODES / 500 + 2) * std::size_t{32 << 10};

    /// None for text that is malformed, not UTF-8, nested too deep, or a message that crosses a bound of its own: it
    /// holds a document type declaration, which no message has, or too many nodes. The parser's work on a message is
    /// bounded too: it is stopped once it asks for more than `MAX_MESSAGE_MEMORY`, which only a message of too many
    /// nodes needs. What it built is then counted, so the bounds are those of what the parser reads.
    static std::optional<XmlDocument> parse(std::string_view text, Form form = Form::File);
    /// A document to write, whose first element is appended to `node()`.
    static XmlDocument empty() { return {}; }

    /// The first element.
    pugi::xml_node root() const { return _document->document_element(); }
    /// The first node of any kind.
    pugi::xml_node firstNode() const { return _document->first_child(); }
    /// The document itself, above its first element.
    pugi::xml_node node() const { return *_document; }

private:
    XmlDocument() = default;

    std::shared_ptr<pugi::xml_document> _document = std::make_shared<pugi::xml_document>();
};

/// For attribute values and element text alike: replaces & < > " and ' by their entities.
std::string escapeXml(std::string_view text);

/// The node and all beneath it as text, without added white space.
std::string toXmlText(pugi::xml_node node);
/// The same with two spaces a level and no declaration, for files that people read.
std::string toIndentedXml(pugi::xml_node node);

} // namespace vesko
