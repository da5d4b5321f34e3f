/*
 * Finds the sub-type that an item type code is filed under, by going through a constant table row
 * by row.
 */
#include "module/inventory/MobileInventoryConfig.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vesko::MobileInventoryConfig {

namespace {

struct Row {
    std::string_view subType;
    std::initializer_list<std::string_view> types;
};

/// No code stands in two rows.
const Row TYPE_IN[] = {
    {"hair", {"HAIR", "HAR2", "HAR3", "HAR4"}},
    {"top", {"SHRT", "JCKT"}},
    {"bottom", {"PANT"}},
    {"outfits", {"ONEP"}},
    {"costumes", {"COST", "COS2", "FULL"}},
    {"shoes", {"SHOE", "SHO2"}},
    {"board", {"AIR2", "AIR3", "AIR4", "AIR5", "AIRB"}},
    {"body", {"ACCB"}},
    {"face", {"ACCF"}},
    {"hair_a", {"ACCH", "ACH1"}},
    {"earrings", {"ACCE", "EARR"}},
    {PET, {"PETS"}},
};

} // namespace

// As the rows share no code, the first hit decides: "JCKT" is found in the second row and gives
// "top".
std::string_view getSubType(std::string_view type) {
    for (const Row& row : TYPE_IN) {
        if (std::ranges::find(row.types, type) != row.types.end())
            return row.subType;
    }
    // The item manager has no list under the empty name, so it skips such a copy.
    return {};
}

} // namespace vesko::MobileInventoryConfig
