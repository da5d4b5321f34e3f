#pragma once

#include "platform/core/Event.h"

#include <string>

namespace vesko {

/// Sent on an animator. Only the first two are in use.
struct RasterAvatarAnimationType {
    static constexpr EventKey<> AVATAR_ANIM_START{"AVATAR_ANIM_START"};
    static constexpr EventKey<> AVATAR_ANIM_FINISHED{"AVATAR_ANIM_FINISHED"};

    static constexpr EventKey<> AVATAR_ANIMATING{"AVATAR_ANIMATING"};
    static constexpr EventKey<> AVATAR_MOVE_START{"AVATAR_MOVE_START"};
    static constexpr EventKey<> AVATAR_MOVE_STOP{"AVATAR_MOVE_STOP"};
    static constexpr EventKey<> ANIMMODE_NORMAL{"ANIMMODE_NORMAL"};
    static constexpr EventKey<> ANIMMODE_FORCE{"ANIMMODE_FORCE"};
    static constexpr EventKey<> ANIMMODE_OVERLOAD{"ANIMMODE_OVERLOAD"};
    static constexpr EventKey<> ANIMMODE_STOP{"ANIMMODE_STOP"};
    static constexpr EventKey<> ANIMATION_BLIT{"ANIMATION_BLIT"};
};

/// Sent on an avatar as it starts a motion, starts walking or stops.
struct RasterAvatarEvent {
    static constexpr EventKey<RasterAvatarEvent> ANIMATION_STARTED{"ANIMATION_STARTED"};
    static constexpr EventKey<> MOVE_STARTED{"MOVE_STARTED"};
    static constexpr EventKey<> AVATAR_STOP{"AVATAR_STOP"};
    /// A set-cycling costume begins its next set.
    static constexpr EventKey<> RTITEM_START{"RTITEM_START"};

    std::string motionName;
};

/// Sent on an avatar when a set-cycling step starts and, without a name, when any motion ends.
struct RasterAvatarTransitionAnim {
    static constexpr EventKey<RasterAvatarTransitionAnim> TRANSITION_ANIMATION_START{"TRANSITION_ANIMATION_START"};
    static constexpr EventKey<RasterAvatarTransitionAnim> TRANSITION_ANIMATION_END{"TRANSITION_ANIMATION_END"};

    std::string motionName;
};

} // namespace vesko
