#pragma once

#include "bake/avatar/Wardrobe.h"
#include "platform/bitmap/Bitmap.h"

namespace vesko::bake::avatar {

/// A picture for the artist: each outfit (a list of item names) in each of the poses, or in all when none is named.
/// Skin tone and eye type change from outfit to outfit.
Bitmap fittingSheet(const Wardrobe& wardrobe, const std::vector<std::string>& outfits, std::vector<std::string> poses,
                    double scale);

} // namespace vesko::bake::avatar
