#pragma once

#include "platform/gpu/Texture.h"

#include <map>
#include <unordered_map>

namespace vesko {

/// Glyphs cut from one white sheet, which a text field tints.
class BitmapFont {
public:
    /// All in design pixels, at the font's own size.
    struct Glyph {
        std::shared_ptr<Texture> texture;
        /// From the pen, at the top of the line, to the picture's top-left corner.
        Point offset;
        double advance = 0;
    };

    /// Null when the sheet is null or the description cannot be read. Its numbers are pixels of the sheet:
    ///
    ///     <font><info size="64"/><common lineHeight="80"/>
    ///       <chars><char id="65" x="0" y="0" width="40" height="46" xoffset="1" yoffset="18" xadvance="42"/></chars>
    ///       <kernings><kerning first="65" second="86" amount="-4"/></kernings></font>
    static std::shared_ptr<BitmapFont> parse(std::shared_ptr<Texture> sheet, std::string_view description);

    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// Null when the font lacks the character.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    const std::shared_ptr<Texture>& sheet() const { return _sheet; }

private:
    std::shared_ptr<Texture> _sheet;
    double _size = 0;
    double _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace vesko
