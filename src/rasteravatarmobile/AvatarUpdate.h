#pragma once

#include "platform/core/Event.h"

#include <memory>

namespace vesko {

class IRasterAvatar;

struct AvatarUpdateData {
    std::shared_ptr<IRasterAvatar> avatar;
};

namespace EventType {

/// On the engine, when an avatar in the room has its new art.
inline constexpr EventKey<AvatarUpdateData> AVATAR_UPDATE{"AVATAR_UPDATE"};

} // namespace EventType

} // namespace vesko
