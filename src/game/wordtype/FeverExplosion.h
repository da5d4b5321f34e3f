#pragma once

#include "game/wordtype/PopPicture.h"

namespace vesko {

/// "Fever!" springing up in the middle of the screen, and going again.
class FeverExplosion final : public PopPicture {
public:
    FeverExplosion() : PopPicture("fever") {}
    void start();
};

} // namespace vesko
