#pragma once

#include "bake/avatar/Wardrobe.h"
#include "display/Archive.h"

// The content server's avatar files, by their paths in its tree. A faulty source throws `BakeError`.

namespace vesko::bake::avatar {

/// Sheets, item previews, the configuration and the two pictures of the client's own preview builder.
Archive::Files bakeWardrobe(const Wardrobe& wardrobe);

/// A player's portrait, as PNG files.
struct Portraits {
    /// The whole figure, 162 x 173, for the buddy list.
    std::string buddy;
    /// Head and shoulders, 80 x 80, for the ID phone.
    std::string card;
};

/// `gender` is "female" or "male", `skin` a tone's index, and `wears` names items of the wardrobe.
Portraits drawPortraits(const Wardrobe& wardrobe, std::string_view gender, unsigned skin, int eye,
                        const std::vector<std::string>& wears);

/// `look` has the attributes `gender`, `skin`, `eye` and `wears`.
Portraits drawPortraits(const Wardrobe& wardrobe, pugi::xml_node look);

/// Both sizes of a player's portrait, by their paths.
Archive::Files bakePortraits(const Wardrobe& wardrobe, std::string_view player, pugi::xml_node look);

} // namespace vesko::bake::avatar
