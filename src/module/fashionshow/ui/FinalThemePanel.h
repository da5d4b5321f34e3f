#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class TextField;

/// The stage screen's announcement of the last round. The models who wear its theme are added into it.
class FinalThemePanel final : public Sprite {
public:
    FinalThemePanel();

    std::shared_ptr<TextField> statusText() const;
};

} // namespace vesko
