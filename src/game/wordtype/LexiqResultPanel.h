#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// The score of the game and the stars that it earns; members earn twice as many. Its button sends `GAME_ENDED`.
class LexiqResultPanel final : public Sprite {
public:
    /// Builds itself; it sends `SPRITE_GENERATED` when done.
    void start(int score, double conversionRate, bool isMember);

    /// The stars for a score, rounded half up.
    static int earnedStars(int score, double conversionRate);

private:
    void onBuilt();
    void onButton(Event& event);

    int _score = 0;
    double _conversionRate = 0;
    bool _isMember = false;
};

} // namespace vesko
