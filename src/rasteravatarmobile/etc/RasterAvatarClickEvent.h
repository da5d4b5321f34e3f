#pragma once

#include "platform/core/Event.h"

namespace vesko {

/// A touch on an avatar, in stage coordinates. Nothing sends it: touches arrive through the avatar's sprite.
struct RasterAvatarClickEvent {
    static constexpr EventKey<RasterAvatarClickEvent> CLICK{"AVATAR_CLICK"};
    static constexpr EventKey<RasterAvatarClickEvent> GOOD{"GOOD"};

    int stagex = 0;
    int stagey = 0;
};

} // namespace vesko
