/*
 * Finds a font's sheet and glyph description among the compiled-in assets under one stem, "x"
 * giving "x.png" and "x.xml", parses the two together and adds the font under that stem.
 */
#include "display/EmbeddedFonts.h"

#include "display/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/gpu/FontRegistry.h"

namespace vesko {
namespace {

constexpr double SHEET_SCALE = 2;

} // namespace

void registerEmbeddedFont(std::string_view name) {
    const std::string stem(name);
    auto font = BitmapFont::parse(EmbeddedFont.texture(stem + ".png", {.scale = SHEET_SCALE}),
                                  EmbeddedFont.find(stem + ".xml").value_or(""));
    if (!font) {
        logError("there is no bitmap font \"{}\"", name);
    }
    fonts().add(stem, std::move(font));
}

} // namespace vesko
