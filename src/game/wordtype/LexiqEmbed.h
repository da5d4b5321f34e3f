#pragma once

#include "display/AssetRegistry.h"

#include <string_view>

namespace vesko {

/// The word game's own pictures, layouts and word lists.
inline constexpr AssetRegistry LexiqEmbed{"LexiqEmbed"};
/// The folder of the word game's layout files, where they are read from files.
inline constexpr std::string_view LEXIQ_LAYOUT_GROUP = "WORD_TYPE";

} // namespace vesko
