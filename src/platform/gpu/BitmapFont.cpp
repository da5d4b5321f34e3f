/*
 * Reads a font description in XML and looks up its glyphs and kerning pairs. `parse` alone fills
 * the tables, so a finished font does not change.
 */
#include "platform/gpu/BitmapFont.h"

#include "platform/core/Number.h"
#include "platform/io/Xml.h"

namespace vesko {

std::shared_ptr<BitmapFont> BitmapFont::parse(std::shared_ptr<Texture> sheet, std::string_view description) {
    const auto document = XmlDocument::parse(description);
    if (!sheet || !document)
        return nullptr;

    // Sheet pixels become design pixels: a size of 64 on a sheet of scale 2 gives 32. A number
    // that is not finite counts as 0.
    const auto length = [&](pugi::xml_node node, const char* name) {
        const double pixels = toNumber(node.attribute(name).value());
        return std::isfinite(pixels) ? pixels / sheet->scale() : 0;
    };
    const auto character = [](pugi::xml_node node, const char* name) {
        return static_cast<char32_t>(toInt(node.attribute(name).value()));
    };

    const pugi::xml_node root = document->root();
    auto font = std::make_shared<BitmapFont>();
    font->_size = length(root.child("info"), "size");
    font->_lineHeight = length(root.child("common"), "lineHeight");
    // `BitmapTextLayout` divides by the size, so it must not be 0.
    if (font->_size <= 0 || font->_lineHeight <= 0)
        return nullptr;

    for (const pugi::xml_node node : root.child("chars").children("char")) {
        const Rect region{length(node, "x"), length(node, "y"), length(node, "width"), length(node, "height")};
        // When an id appears twice, the later entry wins.
        font->_glyphs[character(node, "id")] = {Texture::fromRegion(sheet, region),
                                                {length(node, "xoffset"), length(node, "yoffset")},
                                                length(node, "xadvance")};
    }
    for (const pugi::xml_node node : root.child("kernings").children("kerning"))
        font->_kernings[{character(node, "first"), character(node, "second")}] = length(node, "amount");

    // Moved only now, because `length` reads the sheet through a reference.
    font->_sheet = std::move(sheet);
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    // The pointer stays good for as long as the font lives.
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    // The order of the pair matters: 65 before 86 says nothing about 86 before 65.
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace vesko
