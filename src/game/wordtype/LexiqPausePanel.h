#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// Offers going on, the tutorial, and giving up: `GAME_RESUME`, `LEXIQ_TUTORIAL` and `GAME_QUIT`.
class LexiqPausePanel final : public Sprite {
public:
    LexiqPausePanel();

private:
    void onButton(Event& event);
};

} // namespace vesko
