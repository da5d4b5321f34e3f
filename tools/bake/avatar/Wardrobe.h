#pragma once

#include "bake/avatar/Colors.h"
#include "bake/avatar/Rig.h"

#include <filesystem>

namespace vesko::bake::avatar {

/// What all items of one type code have in common.
struct ItemType {
    std::string code;
    std::string group;
    std::string layer;
    std::vector<std::string> erase;
    bool toggle = false;
    /// The client moves it with the head, so its cells leave that movement out.
    bool onHead = false;
    /// Its preview shows it on the mannequin's head.
    bool onMannequin = false;
    /// The client gives it the wearer's skin tone.
    bool recolored = false;
    /// How far beyond the drawing the client copies; cells keep that much clear, or it would take in their neighbours.
    int margin = 0;
    /// Its row in wardrobe.xml, for the motions and cell origins there.
    pugi::xml_node source;
};

struct Item {
    std::string name;
    const ItemType* type = nullptr;
    /// "female", "male" or "uni".
    std::string gender;
    std::string drawing;
    /// One set of colours; several for a costume that cycles through looks.
    std::vector<Colors> looks;
    /// The layers that it hides.
    std::vector<std::string> erase;
    /// Its row in wardrobe.xml, for the effect and motions there.
    pugi::xml_node source;

    /// Where the client asks for its sheet, without the extension.
    std::string path() const { return gender + "/" + type->code + "/" + name; }
};

/// The avatar sources' tables, read and checked: rig, skin tones, item types, items and the order of layers.
class Wardrobe {
public:
    static constexpr int EYE_TYPES = 4;

    explicit Wardrobe(const std::filesystem::path& folder);
    Wardrobe(const Wardrobe&) = delete;
    Wardrobe& operator=(const Wardrobe&) = delete;

    const std::filesystem::path& folder() const { return _folder; }
    const Rig& rig() const { return _rig; }
    const std::vector<Shades>& tones() const { return _tones; }
    /// The roles that every drawing may use; an item's own colours replace them.
    const Colors& colors() const { return _colors; }
    const std::vector<std::string>& layers() const { return _layers; }
    const std::vector<ItemType>& types() const { return _types; }
    const std::vector<Item>& items() const { return _items; }
    /// The look in the portrait of players who have none of their own: `gender`, `skin`, `eye` and `wears`.
    pugi::xml_node newcomer() const { return _document.document_element().child("newcomer"); }

    /// All three throw `BakeError` for an unknown name.
    const ItemType& type(std::string_view code) const;
    const Item& item(std::string_view name) const;
    int depthOf(std::string_view layer) const;

private:
    ItemType readType(pugi::xml_node row, pugi::xml_node configuration) const;
    Item readItem(pugi::xml_node row) const;

    std::filesystem::path _folder;
    pugi::xml_document _document;
    Rig _rig;
    std::vector<Shades> _tones;
    Colors _colors;
    std::vector<std::string> _layers;
    std::vector<ItemType> _types;
    std::vector<Item> _items;
};

} // namespace vesko::bake::avatar
