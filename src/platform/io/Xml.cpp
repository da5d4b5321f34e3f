#include "platform/io/Xml.h"

#include "platform/core/Utf8.h"

#include <cstdlib>
#include <limits>
#include <sstream>

namespace vesko {

namespace {

/// What the parser may still ask for on this thread while it reads a message; none when it reads anything else.
thread_local std::size_t* allowance = nullptr;

void* allocateWithinAllowance(std::size_t size) {
    if (allowance) {
        if (size > *allowance)
            return nullptr;
        *allowance -= size;
    }
    return std::malloc(size);
}

/// The parser's memory functions are the whole process's. They are set once, before any thread starts; the allowance
/// is each thread's own, so that a parse on another thread (the stand-in's web server) is never counted.
[[maybe_unused]] const bool ALLOWANCE_SET =
    (pugi::set_memory_management_functions(allocateWithinAllowance, std::free), true);

/// Sets the allowance of this thread for as long as it lives.
class Allowance {
public:
    explicit Allowance(std::size_t bytes) : _left(bytes) { allowance = &_left; }
    ~Allowance() { allowance = nullptr; }
    Allowance(const Allowance&) = delete;
    Allowance& operator=(const Allowance&) = delete;

private:
    std::size_t _left;
};

/// Walks what the parser built, without recursion: whether an element lies deeper than `MAX_DEPTH`, the nodes and
/// attributes pass `mostNodes`, or a document type declaration was built.
bool crossesBounds(pugi::xml_node document, long mostNodes) {
    long nodes = 0;
    int depth = 1;
    pugi::xml_node node = document.first_child();
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_doctype || (type == pugi::node_element && depth > XmlDocument::MAX_DEPTH))
            return true;
        ++nodes;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
            ++nodes;
        if (nodes > mostNodes)
            return true;
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (!node.next_sibling() && --depth > 0)
            node = node.parent();
        node = node.next_sibling();
    }
    return false;
}

} // namespace

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, Form form) {
    const bool message = form == Form::Message;
    // A document type declaration is built only so that a message holding one is refused.
    const unsigned options =
        pugi::parse_default | (message ? pugi::parse_ws_pcdata | pugi::parse_fragment | pugi::parse_doctype : 0);
    // An element takes at least three bytes, so most messages are too short to nest too deep or to hold anywhere near
    // too many nodes; in them only a declaration, which stands at the top, is looked for.
    const bool small = text.size() <= 3 * static_cast<std::size_t>(MAX_DEPTH);
    if (!utf8::isValid(text))
        return std::nullopt;

    XmlDocument result;
    pugi::xml_document& document = *result._document;
    {
        // Besides the nodes, the parser takes a copy of the text and its closing zero.
        std::optional<Allowance> bounded;
        if (message && !small)
            bounded.emplace(text.size() + 1 + MAX_MESSAGE_MEMORY);
        if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8))
            return std::nullopt;
    }
    if (!small)
        return crossesBounds(document, message ? MAX_MESSAGE_NODES : std::numeric_limits<long>::max())
                   ? std::nullopt
                   : std::optional(std::move(result));
    for (const pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype)
            return std::nullopt;
    }
    return result;
}

std::string escapeXml(std::string_view text) {
    constexpr std::string_view SPECIAL = "&<>\"'";
    constexpr std::string_view ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};

    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (const auto index = SPECIAL.find(c); index != SPECIAL.npos)
            escaped += ENTITIES[index];
        else
            escaped += c;
    }
    return escaped;
}

std::string toXmlText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string toIndentedXml(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "  ");
    return std::move(text).str();
}

} // namespace vesko
