#pragma once

#include "bake/avatar/Sheets.h"
#include "display/Archive.h"

namespace vesko::bake::avatar {

/// Writes the files that tell the client how sheets are cut, layered and animated. The item maps are made from the
/// sheets' layouts; the other files come from config/, with pose names turned into frame numbers.
class Configuration {
public:
    explicit Configuration(const Wardrobe& wardrobe);

    /// The first description of a type for a gender is the one that stays.
    void describeType(const std::string& gender, const ItemType& type, const SheetLayout& layout);
    void describeItem(const Item& item, const SheetLayout& layout);

    /// config/*.xml and version.txt, which changes whenever one of them does, named as below `folder`.
    Archive::Files finish(const std::string& folder);

private:
    pugi::xml_node root(const std::string& fileName);
    void expand(pugi::xml_node parent) const;
    void expandFrame(pugi::xml_node frame) const;
    void expandSet(pugi::xml_node set) const;

    const Wardrobe& _wardrobe;
    pugi::xml_document _motions;
    std::map<std::string, pugi::xml_document> _files;
};

} // namespace vesko::bake::avatar
