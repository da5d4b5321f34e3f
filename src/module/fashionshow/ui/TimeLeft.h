#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class TextField;

/// A small clock with the time left.
class TimeLeft final : public Sprite {
public:
    TimeLeft();

    std::shared_ptr<TextField> statusText() const;
};

} // namespace vesko
