#pragma once

#include "module/party/halloween2011/game/HalloweenGhost.h"

namespace vesko::halloween {

/// The decoy: a kid in costume, whom the player must not catch.
class HalloweenKid final : public HalloweenGhost {
public:
    HalloweenKid();

    /// A catch says `ATTACK` at once, and cannot be undone.
    void setHit(bool hit) override;
    void destroy() override;
    /// Floats up and vanishes.
    void setFlot();

private:
    void added() override;
};

} // namespace vesko::halloween
