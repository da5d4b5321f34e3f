/*
 * Keeps a score with its player, time, game and level as attributes.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One line of a game's ranking.
struct HighScore final : Record<HighScore> {
    // Two registered kinds bear this tag; their order in EntityFactory::initEntityMapping()
    // decides which one parse() builds.
    static constexpr std::string_view TAG = "hsc";

    int score = 0;
    OptionalText userId;
    OptionalText time;
    OptionalText gameName;
    int level = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("s", self.score);
        form.attribute("u", self.userId);
        form.attribute("t", self.time);
        form.attribute("g", self.gameName);
        form.attribute("l", self.level);
    }
};

} // namespace vesko
