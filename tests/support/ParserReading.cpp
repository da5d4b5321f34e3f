#include "support/ParserReading.h"

#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace vesko {

namespace {

/// The parser's own walk, which goes down without recursion, however deep the document.
class Counter : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_doctype) {
            declared = true;
            return true;
        }
        ++nodes;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
            ++nodes;
        if (node.type() == pugi::node_element)
            deepest = std::max(deepest, depth() + 1);
        return true;
    }

    bool declared = false;
    long nodes = 0;
    int deepest = 0;
};

/// Top-level nodes only, so that no recursion goes deeper than the bound.
std::string printed(pugi::xml_node document) {
    std::string text;
    for (const pugi::xml_node node : document.children()) {
        if (node.type() != pugi::node_doctype)
            text += toXmlText(node);
    }
    return text;
}

} // namespace

bool ParserReading::withinBounds(XmlDocument::Form form) const {
    if (!parsed || depth > XmlDocument::MAX_DEPTH)
        return false;
    return form == XmlDocument::Form::File || (!declared && nodes <= XmlDocument::MAX_MESSAGE_NODES);
}

ParserReading readAsTheParserDoes(std::string_view text, XmlDocument::Form form) {
    // Messages keep their white space and may hold several nodes at the top; the declaration is built so that it is
    // seen, and left out of what is counted and written.
    const unsigned options = pugi::parse_default | pugi::parse_doctype |
                             (form == XmlDocument::Form::Message ? pugi::parse_ws_pcdata | pugi::parse_fragment : 0);
    pugi::xml_document document;
    ParserReading reading;
    reading.parsed =
        utf8::isValid(text) &&
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8).status == pugi::status_ok;
    if (!reading.parsed)
        return reading;
    Counter counter;
    document.traverse(counter);
    reading.declared = counter.declared;
    reading.nodes = counter.nodes;
    reading.depth = counter.deepest;
    if (reading.depth <= XmlDocument::MAX_DEPTH)
        reading.printed = printed(document);
    return reading;
}

std::optional<std::string> disagreementOver(std::string_view text, XmlDocument::Form form) {
    const ParserReading reading = readAsTheParserDoes(text, form);
    const std::optional<XmlDocument> taken = XmlDocument::parse(text, form);
    const std::string what = fmt::format("the parser {} it, {} nodes, {} deep{}", reading.parsed ? "takes" : "refuses",
                                         reading.nodes, reading.depth, reading.declared ? ", declared" : "");
    if (taken.has_value() != reading.withinBounds(form))
        return fmt::format("{} {}, but the bounds {} it", form == XmlDocument::Form::File ? "file" : "message", what,
                           taken ? "take" : "refuse");
    if (taken && printed(taken->node()) != reading.printed)
        return "the nodes taken differ from the parser's: " + what;
    return std::nullopt;
}

} // namespace vesko
