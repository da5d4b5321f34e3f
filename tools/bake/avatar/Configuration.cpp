/*
 * Collects XML documents in memory and writes them out with their shorthands resolved. The
 * constructor loads config/ and adds empty item maps, describeType and describeItem append entries
 * to those maps, and finish expands the documents and hashes the result. Expansion walks down each
 * document: expand replaces includes by the motions they name, expandFrame turns a pose into sets,
 * and expandSet turns pose names into frame numbers. The descriptions must be complete before
 * finish is called.
 */
#include "bake/avatar/Configuration.h"

#include "bake/avatar/Source.h"
#include "platform/io/Md5.h"

#include <fmt/format.h>

namespace vesko::bake::avatar {

namespace {

/// The client draws an item this much higher than its `yPos` says.
constexpr int BODY_BOARD_GAP = 25;

std::string itemMapOf(std::string_view gender) {
    return fmt::format("itemmap_{}.xml", gender);
}

template <typename Value>
void addField(pugi::xml_node entry, const char* name, const Value& value) {
    entry.append_child(name).text() = fmt::to_string(value).c_str();
}

// Writes the fields that a type's entry and an item's entry share. The erase list comes separately
// from the type because an item brings its own.
void describe(pugi::xml_node entry, const ItemType& type, const std::vector<std::string>& erase,
              const SheetLayout& layout) {
    addField(entry, "type", type.code);
    addField(entry, "group", type.group);
    addField(entry, "layer", type.layer);
    addField(entry, "xPos", layout.cell.x);
    addField(entry, "yPos", layout.cell.y + BODY_BOARD_GAP);
    addField(entry, "partWidth", layout.cell.width);
    addField(entry, "partHeight", layout.cell.height);
    addField(entry, "partNum", layout.columns * layout.rows);
    addField(entry, "erase", fmt::format("{}", fmt::join(erase, ",")));

    // Cells with a layer of their own become one flat list of pairs: cell 3 on layer 7 and cell 4
    // on layer 9 give "3,7,4,9".
    std::vector<std::string> extras;
    for (const auto& [cell, layer] : layout.extras) {
        extras.push_back(fmt::format("{},{}", cell, layer));
    }
    if (!extras.empty()) {
        addField(entry, "independent", fmt::format("{}", fmt::join(extras, ",")));
    }

    pugi::xml_node link = entry.append_child("attachTo").append_child("group");
    link.append_attribute("name") = type.onHead ? "GHEAD" : "GBODY";
    link.text() = fmt::format("{}", fmt::join(layout.cellOfFrame, ",")).c_str();
}

/// Gives the entry the motions that the row lists by their ids.
void includeMotions(pugi::xml_node entry, pugi::xml_node row) {
    if (const pugi::xml_attribute ids = row.attribute("motions")) {
        // The copied attribute keeps its name, motions, under which expand looks for the ids later
        // on.
        entry.append_child("motions").append_child("include").append_copy(ids);
    }
}

} // namespace

Configuration::Configuration(const Wardrobe& wardrobe)
    : _wardrobe(wardrobe), _motions(loadXml(wardrobe.folder() / "motions.xml")) {
    for (const auto& file : std::filesystem::directory_iterator(wardrobe.folder() / "config")) {
        _files[file.path().filename()] = loadXml(file.path());
    }
    // Each map needs its root element from the start, since new entries are appended to what
    // root() returns.
    for (const char* map : {"female", "male", "uni", "custom", "custom2"}) {
        _files[itemMapOf(map)].append_child("items");
    }
}

pugi::xml_node Configuration::root(const std::string& fileName) {
    return _files.at(fileName).document_element();
}

void Configuration::describeType(const std::string& gender, const ItemType& type, const SheetLayout& layout) {
    pugi::xml_node map = root(itemMapOf(gender));
    // A later sheet with another layout leaves the entry as it is, so the order of calls decides
    // whose cells it holds.
    if (map.find_child([&](pugi::xml_node entry) { return type.code == entry.child_value("type"); })) {
        return;
    }
    pugi::xml_node entry = map.append_child("item");
    describe(entry, type, type.erase, layout);
    addField(entry, "toggle", type.toggle);
    includeMotions(entry, type.source);
}

void Configuration::describeItem(const Item& item, const SheetLayout& layout) {
    // The outfit rules go by the type's entry alone, so there must be one; it takes the cells of its first item.
    describeType(item.gender, *item.type, layout);

    // Unlike a type's entry, an item's entry has a name and no toggle.
    pugi::xml_node entry = root(itemMapOf(item.gender == "uni" ? "custom2" : "custom")).append_child("item");
    entry.append_attribute("name") = item.name.c_str();
    describe(entry, *item.type, item.erase, layout);
    includeMotions(entry, item.source);
    if (const pugi::xml_node given = item.source.child("effect")) {
        const pugi::xml_node effect = entry.append_child("effect");
        for (const pugi::xml_attribute field : given.attributes()) {
            addField(effect, field.name(), field.value());
        }
    }
}

void Configuration::expand(pugi::xml_node parent) const {
    // The copies go in before the include, which keeps their order. The loop then looks for an
    // include from the start again, so one among the copies is resolved as well.
    while (const pugi::xml_node include = parent.child("include")) {
        for (const std::string& id : words(include.attribute("motions").value())) {
            const pugi::xml_node motions = _motions.document_element().find_child_by_attribute("id", id.c_str());
            if (!motions) {
                throw BakeError(fmt::format("motions.xml has no motions \"{}\"", id));
            }
            for (const pugi::xml_node motion : motions.children()) {
                parent.insert_copy_before(motion, include);
            }
        }
        parent.remove_child(include);
    }
    for (const pugi::xml_node child : parent.children()) {
        const std::string_view name = child.name();
        if (name == "frame") {
            expandFrame(child);
        } else {
            expand(child);
        }
    }
}

void Configuration::expandFrame(pugi::xml_node frame) const {
    // A pose stands for three sets, in a form that means the same in a motion and in an effect.
    if (const pugi::xml_attribute name = frame.attribute("pose")) {
        const Pose& pose = _wardrobe.rig().pose(name.value());
        const auto prependSet = [&](const char* group) {
            pugi::xml_node set = frame.prepend_child("set");
            set.append_attribute("name") = group;
            return set;
        };
        // Each set is put in front of the one before, which leaves GHEAD, the body group and GALL
        // ahead of the sets that the frame already had. Their sprites are still pose names here;
        // the loop below has them turned into frame numbers.
        prependSet("GALL").append_attribute("offsetY") = frame.attribute("raise").as_int();
        prependSet(frame.attribute("body").as_string("GBODY")).append_attribute("sprite") = name.value();
        pugi::xml_node head = prependSet("GHEAD");
        head.append_attribute("sprite") = name.value();
        head.append_attribute("x") = pose.headX;
        head.append_attribute("y") = pose.headY;
        // The shorthands go last, because the sets above are filled from them.
        for (const char* shorthand : {"pose", "raise", "body"}) {
            frame.remove_attribute(shorthand);
        }
    }
    for (const pugi::xml_node set : frame.children("set")) {
        expandSet(set);
    }
}

void Configuration::expandSet(pugi::xml_node set) const {
    const Rig& rig = _wardrobe.rig();
    for (const char* field : {"sprite", "frameoffsetincrease", "totalframemax"}) {
        if (pugi::xml_attribute pose = set.attribute(field)) {
            pose = rig.frameOf(pose.value());
        }
    }
    if (const pugi::xml_attribute looks = set.attribute("nextLookOf")) {
        // With 20 poses, a nextLookOf of 3 gives an increase of 20 and a maximum of 60. This comes
        // after the loop above, which would take these numbers for pose names.
        const int frames = static_cast<int>(rig.poses().size());
        set.append_attribute("frameoffsetincrease") = frames;
        set.append_attribute("totalframemax") = frames * looks.as_int();
        set.remove_attribute(looks);
    }
}

Archive::Files Configuration::finish(const std::string& folder) {
    Archive::Files files;
    std::string everything;
    for (auto& [name, document] : _files) {
        expand(document);
        // The map goes through the files by name, not in the order in which the folder was read,
        // so the same contents give the same hash.
        everything += files[fmt::format("{}/config/{}", folder, name)] = toMarkup(document);
    }
    files[folder + "/version.txt"] = md5Hex(everything);
    return files;
}

} // namespace vesko::bake::avatar
