#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// What the host earns for judging a show.
struct JudgePoints final : Record<JudgePoints> {
    static constexpr std::string_view TAG = "jpt";

    int starsEarned = 0;
    int judgePointsEarned = 0;
    OptionalText username;
    bool leftEarly = false; ///< A host who left before the end is given no judge line.

    static void describe(auto& form, auto& self) {
        form.attribute("ser", self.starsEarned);
        form.attribute("jpe", self.judgePointsEarned);
        form.attribute("un", self.username);
        form.attribute("le", self.leftEarly);
    }
};

} // namespace vesko
