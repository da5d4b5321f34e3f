#pragma once

#include "bake/avatar/Colors.h"
#include "platform/bitmap/Bitmap.h"

#include <vector>

namespace vesko::bake::avatar {

/// The picture by which the client recolours costumes: a column for each tone, a row for each shade.
Bitmap skinPalette(const std::vector<Shades>& tones);

/// The client recolours exact matches only, and the smoothed edges of skin would stay pale on a dark tone. So every
/// pixel that is largely skin, which shows in how it differs between the two sheets, gets the nearest palette colour.
Bitmap snapSkinToPalette(const Bitmap& inFirstTone, const Bitmap& inLastTone, const std::vector<Shades>& tones);

} // namespace vesko::bake::avatar
