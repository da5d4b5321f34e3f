#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One player's score for one round.
struct FashionShowScore final : Record<FashionShowScore> {
    static constexpr std::string_view TAG = "fss";

    int themeScore = 0;
    int originalityScore = 0;
    int totalScore = 0;
    OptionalText username;
    int starsEarned = 0;
    int modelPointsEarned = 0;
    int starRating = 0; ///< Also the index of the rating's word.
    int bonusScore = 0;
    int position = 0; ///< 0 for first. Every first of the final round is a winner of the show.
    int baseScore = 0;
    int multiThemeBonus = 0; ///< 0 when the round had a single theme.
    int rarityScore = 0;
    int petScore = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("ts", self.themeScore);
        form.attribute("os", self.originalityScore);
        form.attribute("tsc", self.totalScore);
        form.attribute("un", self.username);
        form.attribute("stre", self.starsEarned);
        form.attribute("mpe", self.modelPointsEarned);
        form.attribute("sr", self.starRating);
        form.attribute("bs", self.bonusScore);
        form.attribute("ps", self.position);
        form.attribute("bse", self.baseScore);
        form.attribute("mtb", self.multiThemeBonus);
        form.attribute("rsc", self.rarityScore);
        form.attribute("pbs", self.petScore);
    }
};

} // namespace vesko
