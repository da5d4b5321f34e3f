#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// The line of progress text under the landing page's loading animation.
class LoadingMessage final : public Sprite {
public:
    LoadingMessage();

    void setText(std::string text);
};

} // namespace vesko
