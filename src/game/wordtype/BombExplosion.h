#pragma once

#include "game/wordtype/PopPicture.h"

namespace vesko {

/// The bang of the bomb item. It sends `COMPLETE` when it has burst, and stays until the next round.
class BombExplosion final : public PopPicture {
public:
    static constexpr EventKey<> COMPLETE{"complete"};

    BombExplosion() : PopPicture("bang") {}
    void start();
};

} // namespace vesko
