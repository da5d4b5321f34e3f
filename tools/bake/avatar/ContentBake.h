#pragma once

#include "bake/avatar/Wardrobe.h"
#include "display/Archive.h"

// The content server's avatar files, by their paths in its tree. A faulty source throws `BakeError`.

namespace vesko::bake::avatar {

/// Sheets, item previews, the configuration and the two pictures of the client's own preview builder.
Archive::Files bakeWardrobe(const Wardrobe& wardrobe);

/// Both sizes of a player's portrait. `look` has the attributes `gender`, `skin`, `eye` and `wears`.
Archive::Files bakePortraits(const Wardrobe& wardrobe, std::string_view player, pugi::xml_node look);

} // namespace vesko::bake::avatar
