/*
 * Turns a vector symbol into an XML tree and PNG files. Each sprite first fixes its frame, then
 * has its parts taken out and written as child nodes, and last draws what is left as its
 * background. Pictures pass through one method that settles the file name, and all files, the
 * layout last, pass through another that records them and notes a failure. A failed write does not
 * stop the walk; it only shows in the final result.
 */
#include "display/LayoutWriter.h"

#include "display/DisplayConverter.h"
#include "display/FileCollector.h"
#include "display/RasterFrame.h"
#include "display/XmlOutput.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Number.h"
#include "platform/io/Xml.h"
#include "platform/vg/Button.h"
#include "platform/vg/Picture.h"
#include "platform/vg/TextField.h"

#include <fmt/format.h>

namespace vesko {
namespace {

pugi::xml_node appendNode(pugi::xml_node parent, const char* type) {
    pugi::xml_node node = parent.append_child("object");
    addAttribute(node, "type", type);
    return node;
}

void addPosition(pugi::xml_node node, const vg::DisplayObject& object) {
    addAttribute(node, "x", object.x());
    addAttribute(node, "y", object.y());
}

void addBackground(pugi::xml_node node, const std::string& fileName, Point corner) {
    addAttribute(node, "bg", fileName);
    addAttribute(node, "bgX", corner.x);
    addAttribute(node, "bgY", corner.y);
}

void addAlignment(pugi::xml_node node, vg::TextAlign align) {
    if (align == vg::TextAlign::Left) {
        addAttribute(node, "hAlign", "left");
    } else if (align == vg::TextAlign::Right) {
        addAttribute(node, "hAlign", "right");
    } else if (align == vg::TextAlign::Center) {
        addAttribute(node, "hAlign", "center");
    }
}

void saveTextField(const vg::TextField& field, pugi::xml_node parent) {
    const vg::TextFormat& format = field.format();
    const pugi::xml_node node = appendNode(parent, "textfield");
    addPosition(node, field);
    addAttribute(node, "name", field.name());
    addAttribute(node, "font", format.font);
    addAttribute(node, "color", format.color);
    addAttribute(node, "size", toInt(format.size));
    addAlignment(node, format.align);
    addAttribute(node, "width", field.width());
    addAttribute(node, "height", field.height());
    addAttribute(node, "vAlign", "center");
    addAttribute(node, "text", field.text());
}

} // namespace

bool LayoutWriter::write(vg::DisplayObject& symbol, bool recursive) {
    const XmlDocument layout = XmlDocument::empty();
    // The root sprite has depth 1, so its own piece is LAYOUT___1___NAME.png.
    saveSprite(symbol, recursive, 1, layout.node());
    saveXML(layout.root());
    DisplayConverter::storageFolder().excludeFromBackup();
    // The flag is not reset between symbols, so after one failure a writer reports false for later
    // ones too.
    return !_failed;
}

void LayoutWriter::saveSprite(vg::DisplayObject& sprite, bool recursive, int depth, pugi::xml_node parent) {
    const pugi::xml_node node = appendNode(parent, "sprite");
    // The frame must be measured before the parts are taken out, or the background would shrink to
    // what is left.
    const RasterFrame frame(sprite, DisplayConverter::PADDING(), _scale);
    if (recursive) {
        for (const auto& part : takeParts(sprite, true)) {
            if (const auto* field = dynamic_cast<vg::TextField*>(part.get())) {
                saveTextField(*field, node);
            } else if (const auto* picture = dynamic_cast<vg::Picture*>(part.get())) {
                // A picture keeps its parent's depth, while buttons and sprites count one deeper.
                saveBitmapChild(*picture, depth, node);
            } else if (dynamic_cast<vg::Button*>(part.get())) {
                saveButton(*part, depth + 1, node);
            } else {
                saveSprite(*part, true, depth + 1, node);
            }
        }
    }
    // Drawn only now, so that the parts that became nodes are not painted into the background as
    // well.
    if (const std::string fileName = saveBitmap(frame.draw(), sprite.name(), _layoutName, depth); !fileName.empty()) {
        addBackground(node, fileName, frame.corner());
    }
    addPosition(node, sprite);
    addAttribute(node, "name", sprite.name());
}

void LayoutWriter::saveButton(const vg::DisplayObject& button, int depth, pugi::xml_node parent) {
    const pugi::xml_node node = appendNode(parent, "button");
    const RasterFrame frame(button, DisplayConverter::PADDING(), _scale);
    if (const std::string fileName = saveBitmap(frame.draw(), button.name(), _layoutName, depth); !fileName.empty()) {
        // The corner is shifted by the button's position, so bgX and bgY lie in the parent's
        // space, unlike a sprite's: a button at x 100 with its corner at -15 gets bgX 85.
        addBackground(node, fileName, button.position() + frame.corner());
        addAttribute(node, "name", button.name());
        addPosition(node, button);
    }
}

void LayoutWriter::saveBitmapChild(const vg::Picture& picture, int depth, pugi::xml_node parent) {
    const pugi::xml_node node = appendNode(parent, "bitmap");
    // The bitmap goes out at its own size, without padding or scale, and its own name takes the
    // place of the layout's in the file name.
    const std::string fileName = saveBitmap(picture.bitmap(), picture.name(), picture.name(), depth);
    addAttribute(node, "x", roundToInt(picture.x()));
    addAttribute(node, "y", roundToInt(picture.y()));
    addAttribute(node, "path", fileName);
    addAttribute(node, "name", fileName);
}

std::string LayoutWriter::saveBitmap(const Bitmap& bitmap, std::string_view name, std::string_view prefix, int depth) {
    if (bitmap.isEmpty()) {
        return "";
    }
    const std::string png = encodePng(bitmap);
    const std::string stem = fmt::format("{}___{}___{}", prefix, depth, name);
    std::string fileName = stem + ".png";
    // try_emplace keeps an entry that exists, so the loop ends at the first name that is new or
    // already holds these same bytes. With "menu___2___ok.png" taken by a different picture, it
    // tries "menu___2___ok_2.png", then "menu___2___ok_3.png".
    for (int variant = 2; _pieces.try_emplace(fileName, png).first->second != png; ++variant) {
        fileName = fmt::format("{}_{}.png", stem, variant);
    }
    // A shared piece is written and recorded again, with the same bytes.
    saveFile(fileName, png);
    return fileName;
}

void LayoutWriter::saveXML(pugi::xml_node node) {
    saveFile(_layoutName + ".xml", toIndentedXml(node));
}

void LayoutWriter::saveFile(const std::string& name, std::string_view bytes) {
    if (!DisplayConverter::storageFolder(_subFolder).write(name, bytes)) {
        _failed = true;
        return;
    }
    const std::string folder(DisplayConverter::STORAGE_FOLDER);
    FileCollector::i().list.push_back({name, _subFolder.empty() ? folder : folder + "/" + _subFolder});
}

} // namespace vesko
