/*
 * Cleans up the characters of a text, then chooses between a bitmap font and a device font for the
 * whole of it.
 */
#include "platform/gpu/TextLayout.h"

#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/BitmapTextLayout.h"
#include "platform/gpu/DeviceTextLayout.h"
#include "platform/gpu/FontRegistry.h"

namespace vesko {

namespace {

/// Every kind of line end becomes "\n", and other control characters become spaces.
std::u32string printable(std::string_view text) {
    // The pair goes first, or "\r\n" would turn into two line breaks.
    std::u32string characters = utf8::decode(replaceAll(text, "\r\n", "\n"));
    for (char32_t& character : characters) {
        if (character < U' ')
            character = character == U'\r' || character == U'\n' ? U'\n' : U' ';
    }
    return characters;
}

} // namespace

std::unique_ptr<TextLayout> TextLayout::make(std::string_view text, const TextFormat& format, double width) {
    const std::u32string characters = printable(text);
    const auto font = fonts().find(format.font);
    // A line break needs no glyph. One missing character sends the whole text to the device font,
    // so the two are not mixed.
    const auto inFont = [&](char32_t character) { return character == U'\n' || font->glyph(character); };
    if (font && std::ranges::all_of(characters, inFont))
        return std::make_unique<BitmapTextLayout>(font, characters, format, width);
    return std::make_unique<DeviceTextLayout>(characters, format, width);
}

} // namespace vesko
