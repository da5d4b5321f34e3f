#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class TextField;

/// The notice that drops in while the player dresses up: the round's theme and the time left.
class TimerNotification final : public Sprite {
public:
    TimerNotification();

    std::shared_ptr<TextField> theme() const;
    std::shared_ptr<TextField> timeLeft() const;
};

} // namespace vesko
