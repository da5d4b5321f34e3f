/*
 * Reads a layout as a tree of nodes, each a handle on one element of a shared parsed document.
 * Parsing yields the root, and child nodes are made afresh on each call. The piece keys are
 * gathered by walking down through nested sprites.
 */
#include "display/LayoutNode.h"

#include "platform/core/Number.h"

namespace vesko {

std::optional<LayoutNode> LayoutNode::parse(std::string_view text) {
    const std::optional<XmlDocument> document = XmlDocument::parse(text);
    if (!document) {
        return std::nullopt;
    }
    return LayoutNode(*document, document->root());
}

int LayoutNode::integer(const char* attribute) const {
    return toInt(text(attribute));
}

std::string LayoutNode::key(const char* attribute) const {
    const std::string_view fileName = text(attribute);
    // Without a full stop, find gives npos and the whole name stays; "a.b.png" gives "a".
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::vector<LayoutNode> LayoutNode::children() const {
    std::vector<LayoutNode> nodes;
    for (const pugi::xml_node child : _element.children("object")) {
        nodes.push_back({_document, child});
    }
    return nodes;
}

std::vector<std::string> LayoutNode::pieceKeys() const {
    std::vector<std::string> keys;
    collectPieceKeys(keys);
    // Sprites without a background and nodes without a file name give empty keys, which name no
    // piece to load.
    std::erase(keys, "");
    return keys;
}

void LayoutNode::collectPieceKeys(std::vector<std::string>& keys) const {
    if (type() == "sprite") {
        keys.push_back(key("bg"));
    }
    for (const LayoutNode& child : children()) {
        if (child.type() == "sprite") {
            child.collectPieceKeys(keys);
        } else if (child.type() == "button") {
            keys.push_back(child.key("bg"));
        } else if (child.type() == "bitmap") {
            keys.push_back(child.key("path"));
        }
    }
}

} // namespace vesko
