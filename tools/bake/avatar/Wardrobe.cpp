/*
 * Reads the avatar sources' XML into tables that are then looked up by name. The constructor fills
 * them in a fixed order, because the later ones lean on the earlier: a type is checked against the
 * layers, an item against the types and the items read before it. An unknown layer or type, a type
 * without a group, a wrong gender or a repeated item name throws, and no `Wardrobe` comes into
 * being. Types and items hold handles and pointers into its members, so copies of them must not
 * outlive it.
 */
#include "bake/avatar/Wardrobe.h"

#include "bake/avatar/Source.h"

#include <fmt/format.h>

#include <algorithm>

namespace vesko::bake::avatar {

namespace {

// An absent section gives a null node. pugixml answers a search in one with nothing, so callers
// need no test for it.
pugi::xml_node section(pugi::xml_node configuration, const char* name) {
    return configuration.find_child_by_attribute("config", "name", name);
}

bool hasMember(pugi::xml_node group, std::string_view member) {
    return group.find_child([member](pugi::xml_node prop) { return member == prop.child_value(); });
}

// A prop may be a type code or the name of another group, so each is tried both ways. One that
// names no group leads to a null node, where the search finds nothing and the recursion ends.
// Groups must not nest in a circle.
bool isInDrawGroup(pugi::xml_node groups, const char* name, std::string_view code) {
    const pugi::xml_node group = groups.find_child_by_attribute("group", "name", name);
    return group.find_child([&](pugi::xml_node prop) {
        return code == prop.child_value() || isInDrawGroup(groups, prop.child_value(), code);
    });
}

/// `colors` with every attribute of the row that holds a colour added under its name.
Colors withColorsOf(pugi::xml_node row, Colors colors) {
    for (const pugi::xml_attribute attribute : row.attributes()) {
        // An attribute without text has the terminating zero here and is passed over.
        if (attribute.value()[0] == '#') {
            colors[attribute.name()] = parseShades(attribute.value());
        }
    }
    return colors;
}

} // namespace

// The document of rig.xml lives only until `Rig` is constructed; that of wardrobe.xml stays in
// `_document`, because the `source` rows point into it.
Wardrobe::Wardrobe(const std::filesystem::path& folder)
    : _folder(folder), _document(loadXml(folder / "wardrobe.xml")), _rig(loadXml(folder / "rig.xml").child("rig")) {
    const pugi::xml_document configurationFile = loadXml(folder / "config/item_configuration.xml");
    const pugi::xml_node configuration = configurationFile.document_element();
    // The order in the file is the depth: the first prop becomes depth 0 in `depthOf`.
    for (const pugi::xml_node layer : section(configuration, "DRAW_ORDER").children("prop")) {
        _layers.emplace_back(layer.child_value());
    }

    const pugi::xml_node root = _document.document_element();
    _colors = withColorsOf(root.child("colors"), {});
    for (const pugi::xml_node tone : root.child("tones").children("tone")) {
        _tones.push_back(parseShades(tone.child_value()));
    }
    // All types must be in place before the first item: `readItem` keeps the address of an
    // element, and a later push_back could move it.
    for (const pugi::xml_node row : root.child("types").children("type")) {
        _types.push_back(readType(row, configuration));
    }
    for (const pugi::xml_node row : root.child("items").children("item")) {
        _items.push_back(readItem(row));
    }
}

ItemType Wardrobe::readType(pugi::xml_node row, pugi::xml_node configuration) const {
    ItemType type;
    type.code = row.attribute("code").value();
    // The detour through `depthOf` makes an unknown or absent layer throw here.
    type.layer = _layers[depthOf(row.attribute("layer").value())];
    type.erase = words(row.attribute("erase").value());
    type.toggle = row.attribute("toggle").as_bool();
    type.onHead = isInDrawGroup(section(configuration, "DRAW_GROUPS"), "GHEAD", type.code);
    type.onMannequin = type.onHead || row.attribute("hooded").as_bool();
    type.recolored = row.attribute("recolored").as_bool();
    type.margin = row.attribute("margin").as_int();
    type.source = row;

    const auto holdsType = [&](pugi::xml_node group) { return hasMember(group, type.code); };
    // The first group that holds the code counts. If none does, the null node's attribute reads as
    // empty text, which the next check catches.
    type.group = section(configuration, "GROUPS").find_child(holdsType).attribute("name").value();
    if (type.group.empty()) {
        throw BakeError(fmt::format("the type {} is in none of the GROUPS", type.code));
    }
    return type;
}

Item Wardrobe::readItem(pugi::xml_node row) const {
    Item item;
    item.name = row.attribute("name").value();
    item.type = &type(row.attribute("type").value());
    item.gender = row.attribute("gender").value();
    item.drawing = fmt::format("items/{}.svg", row.attribute("drawing").value());
    // An attribute that is present, even an empty one, replaces the type's list instead of adding
    // to it.
    item.erase = row.attribute("erase") ? words(row.attribute("erase").value()) : item.type->erase;
    // The row's own colours are the first look, and each `look` child starts from a copy of them.
    // With colours a and b in the row and two children that set b, there are three looks that
    // share a.
    item.looks = {withColorsOf(row, {})};
    for (const pugi::xml_node look : row.children("look")) {
        item.looks.push_back(withColorsOf(look, item.looks.front()));
    }
    item.source = row;

    if (!contains({"female", "male", "uni"}, item.gender)) {
        throw BakeError(fmt::format("{}: the gender must be female, male or uni", item.name));
    }
    // The item is not in `_items` yet, so a single match already means a duplicate.
    if (std::ranges::count(_items, item.name, &Item::name) > 0) {
        throw BakeError(fmt::format("there are two items called {}", item.name));
    }
    return item;
}

const ItemType& Wardrobe::type(std::string_view code) const {
    const auto found = std::ranges::find(_types, code, &ItemType::code);
    if (found == _types.end()) {
        throw BakeError(fmt::format("there is no item type \"{}\"", code));
    }
    return *found;
}

const Item& Wardrobe::item(std::string_view name) const {
    const auto found = std::ranges::find(_items, name, &Item::name);
    if (found == _items.end()) {
        throw BakeError(fmt::format("there is no item \"{}\"", name));
    }
    return *found;
}

int Wardrobe::depthOf(std::string_view layer) const {
    const auto found = std::ranges::find(_layers, layer);
    if (found == _layers.end()) {
        throw BakeError(fmt::format("there is no layer \"{}\"", layer));
    }
    return static_cast<int>(found - _layers.begin());
}

} // namespace vesko::bake::avatar
