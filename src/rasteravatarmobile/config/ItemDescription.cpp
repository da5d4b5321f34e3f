/*
 * Reads one item element into a description and answers the questions that drawing asks of it. The
 * custom reader runs the plain one first and then adds the name and the optional effect, so both
 * share one rule for rejecting an element. Comma-separated lists are turned into cells here, once,
 * so that later lookups only index into them.
 */
#include "rasteravatarmobile/config/ItemDescription.h"

#include "platform/core/Number.h"
#include "rasteravatarmobile/config/ConfigXml.h"

#include <algorithm>

namespace vesko {
namespace {

using namespace configxml;

/// Any piece may name a layer; its cell is the piece before it, and 0 for the first.
std::vector<ItemDescription::IndependentCell> readIndependent(std::string_view list) {
    std::vector<ItemDescription::IndependentCell> cells;
    if (list.empty())
        return cells;
    // The list "4,hat" gives cell 0 at layer "4" and cell 4 at layer "hat". The first entry is
    // harmless as long as no layer is called "4".
    int previous = 0;
    for (const std::string& piece : split(list, ",")) {
        cells.push_back({previous, piece});
        previous = toInt(piece);
    }
    return cells;
}

// The position in the list is the motion's cell and the number there is the item's own cell.
std::vector<int> readCellMap(std::string_view list) {
    std::vector<int> cells;
    for (const std::string& piece : split(list, ","))
        cells.push_back(toInt(piece));
    return cells;
}

// True for a child element or for text of its own, so an empty element counts as absent.
bool hasContent(pugi::xml_node element) {
    const auto isElement = [](pugi::xml_node child) { return child.type() == pugi::node_element; };
    return element.find_child(isElement) || !text(element).empty();
}

} // namespace

bool ItemDescription::erases(std::string_view groupOrLayer) const {
    return std::ranges::find(erase, groupOrLayer) != erase.end();
}

// Without a link the motion's cell is used as it is. With a first link of 2,0,1, motion cell 0
// gives 2, while 3 or -1 lies outside the list and gives 0.
int ItemDescription::cellFor(int motionCell) const {
    if (attachLink.empty())
        return motionCell;
    const std::vector<int>& cells = attachLink.front();
    return motionCell >= 0 && motionCell < std::ssize(cells) ? cells[motionCell] : 0;
}

std::optional<ItemDescription> ItemDescription::read(pugi::xml_node item) {
    // Only the element's presence counts: an empty one is accepted, and the item is read.
    if (!item.child("erase"))
        return std::nullopt;

    ItemDescription description;
    description.type = childText(item, "type");
    description.group = childText(item, "group");
    description.layer = childText(item, "layer");
    description.xPos = toInt(childText(item, "xPos"));
    description.yPos = toInt(childText(item, "yPos"));
    description.toggle = childText(item, "toggle") == "true";
    description.partWidth = toNumber(childText(item, "partWidth"));
    description.partHeight = toNumber(childText(item, "partHeight"));
    description.partNum = toNumber(childText(item, "partNum"));
    description.drawPrev = childText(item, "drawPrev");
    description.independent = readIndependent(childText(item, "independent"));
    for (const pugi::xml_node group : item.child("attachTo").children("group")) {
        // Both lists grow together, so the same index in each means the same group.
        description.attachTo.emplace_back(attribute(group, "name"));
        description.attachLink.push_back(readCellMap(text(group)));
    }
    description.erase = split(childText(item, "erase"), ",");
    description.motions = readMotions(item.child("motions"));
    return description;
}

std::optional<ItemDescription> ItemDescription::readCustom(pugi::xml_node item) {
    auto description = read(item);
    if (!description)
        return std::nullopt;

    description->name = attribute(item, "name");
    // A custom item never toggles, whatever its element says.
    description->toggle = false;
    if (const pugi::xml_node effect = item.child("effect"); hasContent(effect)) {
        description->effect = ItemEffect{childText(effect, "hyperMode"), toNumber(childText(effect, "speed")),
                                         toNumber(childText(effect, "containerOffsetY"))};
    }
    return description;
}

} // namespace vesko
