#include "platform/io/Xml.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace vesko {

namespace {

/// The last character of the first `end` from `at` on; npos when there is none.
std::size_t lastOf(std::string_view text, std::size_t at, std::string_view end) {
    const std::size_t found = text.find(end, at);
    return found == text.npos ? found : found + end.size() - 1;
}

/// Just past the first `end` from `at` on; npos when there is none.
std::size_t after(std::string_view text, std::size_t at, std::string_view end) {
    const std::size_t last = lastOf(text, at, end);
    return last == text.npos ? last : last + 1;
}

/// Past the ">" that closes the start tag at `at`, passing over quoted values, each of which is an attribute counted in
/// `nodes`; npos when nothing closes it, or as soon as `nodes` passes `mostNodes`.
std::size_t afterTag(std::string_view text, std::size_t at, int& nodes, int mostNodes) {
    for (std::size_t index = at + 1; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '>')
            return index + 1;
        if (c != '"' && c != '\'')
            continue;
        index = text.find(c, index + 1);
        if (index == text.npos || ++nodes > mostNodes)
            break;
    }
    return text.npos;
}

/// Past the ">" that closes the declaration at `at`, read as the parser reads one: the declarations nested in it
/// close with a ">" of their own, and a quoted value, a comment or a processing instruction may hold any character.
std::size_t afterDeclaration(std::string_view text, std::size_t at) {
    int open = 0;
    for (std::size_t index = at + 2; index < text.size(); ++index) {
        const std::string_view rest = text.substr(index);
        if (rest.front() == '"' || rest.front() == '\'')
            index = text.find(rest.front(), index + 1);
        else if (rest.starts_with("<?"))
            index = lastOf(text, index + 2, "?>");
        else if (rest.starts_with("<!--"))
            index = lastOf(text, index + 4, "-->");
        else if (rest.starts_with("<!"))
            ++open, ++index;
        else if (rest.front() == '>' && open-- == 0)
            return index + 1;
        if (index == text.npos)
            break;
    }
    return text.npos;
}

/// Reads the markup as the parser does, without building anything: comments, CDATA sections, processing
/// instructions and declarations hold no element, and a quoted value may hold any character. So for text that the
/// parser takes, the depth and the count of elements and attributes are the parser's own. It stops at the first
/// element or attribute past a bound.
bool crossesBounds(std::string_view text, int mostNodes) {
    int depth = 0;
    int nodes = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != text.npos) {
        const std::string_view rest = text.substr(at);
        const char next = rest.size() > 1 ? rest[1] : '\0';
        if (next == '/') {
            depth = std::max(depth - 1, 0);
            at = after(text, at, ">");
        } else if (next == '?') {
            at = after(text, at, "?>");
        } else if (next == '!') {
            if (rest.starts_with("<!--"))
                at = after(text, at + 4, "-->");
            else if (rest.starts_with("<![CDATA["))
                at = after(text, at, "]]>");
            else
                at = afterDeclaration(text, at);
        } else {
            ++nodes;
            at = afterTag(text, at, nodes, mostNodes);
            if (nodes > mostNodes || depth == XmlDocument::MAX_DEPTH)
                return true;
            if (at != text.npos && text[at - 2] != '/')
                ++depth;
        }
    }
    return false;
}

} // namespace

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, Form form) {
    // An element takes at least three bytes, and an attribute four, so most messages are too short to need the scan.
    const int mostNodes = form == Form::Message ? MAX_MESSAGE_NODES : std::numeric_limits<int>::max();
    if (text.size() > 3 * static_cast<std::size_t>(MAX_DEPTH) && crossesBounds(text, mostNodes))
        return std::nullopt;

    XmlDocument result;
    pugi::xml_document& document = *result._document;
    const unsigned options =
        pugi::parse_default | (form == Form::Message ? pugi::parse_ws_pcdata | pugi::parse_fragment : 0);
    if (!utf8::isValid(text) || !document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8))
        return std::nullopt;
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
