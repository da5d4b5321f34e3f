#pragma once

#include "display/Archive.h"

namespace vesko::bake {

/// The glyph sheets and descriptions of the bitmap fonts that assets/fonts/fonts.xml lists. Throws `BakeError`.
Archive::Files bakeFonts(std::string_view fontList);

} // namespace vesko::bake
