#pragma once

#include "platform/core/Geometry.h"

namespace vesko {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One change of one finger. With several fingers down, each sends events of its own.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the stage, in design pixels.
    Point position;
    /// What the finger landed on; the stage when it hit nothing, or when that object has left the stage since.
    DisplayObject* target = nullptr;
    /// The touch was ended by the system, not by the player, and must not trigger anything.
    bool cancelled = false;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    /// True when the target is `object` or lies inside it.
    bool isOn(const DisplayObject& object) const;
};

} // namespace vesko
