#pragma once

#include <string_view>

namespace vesko {

/// Makes the bitmap font that is compiled in under `name` (assets/fonts/fonts.xml) available to text fields, its sheet
/// at scale 2 and without mipmaps. `fonts().remove(name)` undoes it.
void registerEmbeddedFont(std::string_view name);

} // namespace vesko
