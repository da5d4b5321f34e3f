#pragma once

#include "devserver/WorldData.h"

namespace vesko::devserver {

/// A walk in a straight line, as a client walks an avatar that it is told to move: from where the avatar is at that
/// moment, at one speed, to the spot it was told.
struct Walk {
    /// Pixels a second.
    static constexpr double SPEED = 230;

    Spot from;
    Spot to;
    /// Seconds of the server's clock.
    double start = 0;

    /// Where the avatar is at that moment; at `from` before the start, at `to` after the end.
    Spot at(double time) const;
    double end() const;
};

} // namespace vesko::devserver
