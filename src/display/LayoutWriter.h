#pragma once

#include "platform/bitmap/Bitmap.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace vesko {

namespace vg {
class DisplayObject;
class Picture;
class TextField;
} // namespace vg

/// Writes one vector symbol as a layout file and its pieces, into `DisplayConverter::storageFolder`. The bake makes
/// the app's layouts with it.
///
/// A piece is called LAYOUT___DEPTH___NAME.png. Parts of one name and depth share their piece when they look alike;
/// when they do not, the later ones get "_2", "_3" and so on after the name.
class LayoutWriter {
public:
    LayoutWriter(std::string_view layoutName, std::string_view subFolder = "", double scale = 0)
        : _layoutName(layoutName), _subFolder(subFolder), _scale(scale) {}

    /// The parts that become nodes are taken out of `symbol`. False when a file cannot be written.
    bool write(vg::DisplayObject& symbol, bool recursive);

private:
    void saveSprite(vg::DisplayObject& sprite, bool recursive, int depth, pugi::xml_node parent);
    void saveButton(const vg::DisplayObject& button, int depth, pugi::xml_node parent);
    void saveBitmapChild(const vg::Picture& picture, int depth, pugi::xml_node parent);
    /// The file's name; empty for the empty bitmap.
    std::string saveBitmap(const Bitmap& bitmap, std::string_view name, std::string_view prefix, int depth);
    void saveXML(pugi::xml_node node);
    void saveFile(const std::string& name, std::string_view bytes);

    std::string _layoutName;
    std::string _subFolder;
    double _scale;
    std::map<std::string, std::string> _pieces;
    bool _failed = false;
};

} // namespace vesko
