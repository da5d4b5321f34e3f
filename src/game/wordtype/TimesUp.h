#pragma once

#include "game/wordtype/PopPicture.h"

namespace vesko {

/// "Time's up!", which stays until the play screen goes.
class TimesUp final : public PopPicture {
public:
    TimesUp() : PopPicture("times_up") {}
    void start();
};

} // namespace vesko
