#include "platform/io/Xml.h"

#include "platform/core/Utf8.h"

#include <sstream>

namespace vesko {

namespace {

struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() < XmlDocument::MAX_DEPTH; }
};

} // namespace

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, Form form) {
    XmlDocument result;
    pugi::xml_document& document = *result._document;
    const unsigned options =
        pugi::parse_default | (form == Form::Message ? pugi::parse_ws_pcdata | pugi::parse_fragment : 0);
    if (!utf8::isValid(text) || !document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8))
        return std::nullopt;

    // Each level takes more than one byte, so most messages are too short to need the walk.
    if (text.size() <= MAX_DEPTH)
        return result;
    DepthCheck check;
    if (!document.traverse(check))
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
