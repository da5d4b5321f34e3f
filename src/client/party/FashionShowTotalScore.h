/*
 * Holds one player's final result and maps each field to its short attribute key through describe,
 * which leaves reading or writing to the form.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One player's line of the final standings.
struct FashionShowTotalScore final : Record<FashionShowTotalScore> {
    static constexpr std::string_view TAG = "fts";

    int totalScore = 0;
    OptionalText username;
    int starsEarned = 0;
    int modelPointsEarned = 0;
    int bonusScore = 0;
    // A fresh record also has 0 here, so the value alone does not prove a first place.
    int position = 0; ///< 0 for first.
    int baseScore = 0;
    int rarityBonus = 0;
    int totalPetScore = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("tsc", self.totalScore);
        form.attribute("un", self.username);
        form.attribute("stre", self.starsEarned);
        form.attribute("mpe", self.modelPointsEarned);
        form.attribute("bs", self.bonusScore);
        form.attribute("ps", self.position);
        // Easily confused with "bs" above, which is the bonus.
        form.attribute("bse", self.baseScore);
        form.attribute("rbn", self.rarityBonus);
        form.attribute("tps", self.totalPetScore);
    }
};

} // namespace vesko
