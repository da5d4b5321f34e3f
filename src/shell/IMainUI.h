#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// What the engine needs of the HUD, `MainUI`: only `setVisible`, which the HUD extends to its native chat field.
class IMainUI : public Sprite {};

} // namespace vesko
