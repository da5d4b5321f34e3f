#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/window/Runtime.h"

#include <any>

namespace vesko::halloween {

/// A module that is loaded onto the GPU display list.
class IExternalBase {
public:
    virtual ~IExternalBase() = default;

    virtual void start(Runtime& gpu, std::any data, Sprite& target) = 0;
};

} // namespace vesko::halloween
