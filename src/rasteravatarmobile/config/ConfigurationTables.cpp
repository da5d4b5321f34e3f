/*
 * Builds the lookup tables from the parsed XML documents in one pass. The sections of the item
 * configuration come first, because the draw groups they fill are then flattened into plain item
 * types. Item maps, motions and preview exceptions follow, each from a document of its own. Only
 * the item maps can make the build fail, and then the half-filled tables are dropped and just the
 * failure is returned.
 */
#include "rasteravatarmobile/config/ConfigurationTables.h"

#include "platform/core/Number.h"
#include "rasteravatarmobile/config/ConfigXml.h"
#include "rasteravatarmobile/config/ConfigurationDocuments.h"

#include <set>

namespace vesko {
namespace {

using namespace configxml;

std::string nameOf(pugi::xml_node element) {
    return std::string(attribute(element, "name"));
}

NameList readProps(pugi::xml_node parent) {
    NameList props;
    for (const pugi::xml_node prop : parent.children("prop"))
        props.push_back(text(prop));
    return props;
}

// Maps each side's name to the field it fills, so a side with another name is skipped and a side
// given twice keeps its last value.
void readPadding(pugi::xml_node section, BitmapPadding& padding) {
    const NameTable<double*> sides{
        {"LEFT", &padding.left}, {"TOP", &padding.top}, {"RIGHT", &padding.right}, {"BOTTOM", &padding.bottom}};
    for (const pugi::xml_node prop : section.children("prop")) {
        const double value = toNumber(attribute(prop, "value"));
        // Added to the picture's size, a side that is no finite number would leave the avatar no picture at all.
        if (const auto* side = findEntry(sides, attribute(prop, "side")))
            **side = std::isfinite(value) ? value : 0;
    }
}

void readSection(pugi::xml_node section, ConfigurationTables& tables) {
    const std::string name = nameOf(section);
    if (name == "DRAW_ORDER") {
        const NameList layers = readProps(section);
        // Appended, so that several such sections add up to one order. A draw group given twice is
        // replaced instead.
        tables.configDrawOrder.insert(tables.configDrawOrder.end(), layers.begin(), layers.end());
    } else if (name == "DRAW_GROUPS") {
        for (const pugi::xml_node group : section.children("group"))
            tables.configDrawGroups[nameOf(group)] = readProps(group);
    } else if (name == "BITMAP_ORDER") {
        for (const pugi::xml_node prop : section.children("prop"))
            tables.configBitmapOrder.push_back({flag(prop, "setDefault"), text(prop)});
    } else if (name == "BITMAP_PADDING") {
        readPadding(section, tables.configBitmapPadding);
    } else if (name == "GROUPS") {
        for (const pugi::xml_node group : section.children("group")) {
            tables.configGroups[nameOf(group)] = readProps(group);
            // Keeps the groups in document order, which the map, sorted by name, loses. A name
            // that occurs twice is listed twice, while the map holds only its last members.
            tables.configGroupList.push_back(nameOf(group));
        }
    }
}

/// Each group is opened once, so one that contains itself, however indirectly, still comes to an end.
void collectTypes(const NameTable<NameList>& groups, const std::string& name, std::set<std::string>& opened,
                  NameList& types) {
    const NameList* members = findEntry(groups, name);
    if (!members) {
        // A name that is no group is an item type. With A = x, B and B = y, A, opening A gives x,
        // then y from B, and the second A is skipped as already opened. Only groups are
        // remembered, so a type reached through two groups is listed twice.
        types.push_back(name);
    } else if (opened.insert(name).second) {
        for (const std::string& member : *members)
            collectTypes(groups, member, opened, types);
    }
}

// Stops at the first item that cannot be read and names its type. Entries keep document order,
// which matters because a lookup by type takes the first match.
std::optional<Failure> readItemMap(pugi::xml_node root, std::vector<ItemDescriptionPtr>& list) {
    for (const pugi::xml_node item : root.children("item")) {
        auto description = ItemDescription::read(item);
        if (!description)
            return Failure{"type:" + childText(item, "type")};
        list.push_back(std::make_shared<const ItemDescription>(std::move(*description)));
    }
    return std::nullopt;
}

std::optional<Failure> readCustomItemMap(pugi::xml_node root, NameTable<ItemDescriptionPtr>& table) {
    for (const pugi::xml_node item : root.children("item")) {
        auto description = ItemDescription::readCustom(item);
        if (!description)
            return Failure{"name:" + nameOf(item)};
        // A later item of the same name replaces the earlier one, unlike in the lists by type,
        // which keep both.
        table[nameOf(item)] = std::make_shared<const ItemDescription>(std::move(*description));
    }
    return std::nullopt;
}

// Resolves the document's two levels: sets carry motions under an id, and the index gives names to
// those ids. Several names may share one id, and each gets its own copy of the list.
NameTable<MotionList> readCustomMotionSets(pugi::xml_node root) {
    NameTable<MotionList> byId;
    for (const pugi::xml_node set : root.children("set"))
        byId[std::string(attribute(set, "id"))] = readMotions(set.child("motions"));

    NameTable<MotionList> byName;
    for (const pugi::xml_node entry : root.child("index").children("set")) {
        // The last index entry for a name decides. If its id matches no set, the name is removed,
        // even when an earlier entry had found one.
        if (const MotionList* motions = findEntry(byId, text(entry)))
            byName[nameOf(entry)] = *motions;
        else
            byName.erase(nameOf(entry));
    }
    return byName;
}

} // namespace

Result<ConfigurationTables> ConfigurationTables::build(const ConfigurationDocuments& documents) {
    ConfigurationTables tables;

    for (const pugi::xml_node section : documents.root("itemConfigurationXml").children("config"))
        readSection(section, tables);
    // Each group starts with a fresh set of opened names, since what one group has opened must not
    // hide it from the next. The results go into a different map, so the one being walked does not
    // change.
    for (const auto& [name, members] : tables.configDrawGroups) {
        std::set<std::string> opened;
        collectTypes(tables.configDrawGroups, name, opened, tables.drawGroupTypes[name]);
    }

    // The braces run all four readers, in this order, before the loop looks at the first result.
    // When several maps are faulty, the failure reported is therefore the male one before the
    // female, uni and custom ones.
    for (const auto& failure : {readItemMap(documents.root("itemmapMaleXml"), tables.itemmapMaleList),
                                readItemMap(documents.root("itemmapFemaleXml"), tables.itemmapFemaleList),
                                readItemMap(documents.root("itemmapUniXml"), tables.itemmapUniList),
                                readCustomItemMap(documents.root("itemmapCustomXml"), tables.itemmapCustomList)}) {
        if (failure)
            return *failure;
    }

    for (const pugi::xml_node item : documents.root("itemCustomEffectXml").children("item"))
        tables.itemCustomEffectMotionList[nameOf(item)] = readMotions(item);
    tables.motionGeneralMaleList = readMotions(documents.root("motionGeneralMaleXml"));
    tables.motionGeneralFemaleList = readMotions(documents.root("motionGeneralFemaleXml"));
    tables.motionCustomMaleSetList = readCustomMotionSets(documents.root("motionCustomMaleXml"));
    tables.motionCustomFemaleSetList = readCustomMotionSets(documents.root("motionCustomFemaleXml"));
    tables.motionCustomMaleTypeSetList = readCustomMotionSets(documents.root("motionCustomTypeMaleXml"));
    tables.motionCustomFemaleTypeSetList = readCustomMotionSets(documents.root("motionCustomTypeFemaleXml"));

    for (const pugi::xml_node item : documents.root("itemPreviewExceptionXml").children("item"))
        tables.itemPreviewExceptionList[nameOf(item)] = text(item);
    return tables;
}

} // namespace vesko
