#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class TextField;

/// The label over a posing avatar when a pose went wrong. Complete when made, whatever the asset mode.
class WrongPose final : public Sprite {
public:
    WrongPose();

    std::shared_ptr<TextField> label() const;
};

} // namespace vesko
