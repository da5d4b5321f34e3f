#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// "Loading." with dots that come and go, while the game makes its play screen.
class InitialLoadingScreen final : public Sprite {
public:
    static constexpr Point PLACE{254, 54};

    /// Builds itself; it sends `SPRITE_GENERATED` when done.
    InitialLoadingScreen();
    /// One step of the dots; they go on while the screen is shown.
    void startThread(bool first = false);
    void stopThread() {}

private:
    void onBuilt();

    int _count = 0;
};

} // namespace vesko
