#pragma once

#include "platform/core/Event.h"

#include <memory>

namespace vesko {

class IRasterAvatar;

/// What loaders and avatars announce.
struct RasterAvatarModuleEvent {
    using Key = EventKey<RasterAvatarModuleEvent>;

    /// On a loader when its avatar is assembled, and on an avatar after each refit.
    static constexpr Key AVATAR_LOADED{"AVATAR_LOADED"};
    /// On a loader when it takes its user.
    static constexpr EventKey<> AVATAR_INIT{"AVATAR_INIT"};

    /// Reserved: nothing sends these.
    static constexpr Key AVATAR_CREATED{"AVATAR_CREATED"};
    static constexpr Key AVATAR_LOADING{"AVATAR_LOADING"};
    static constexpr Key AVATAR_ITEM_LOADED{"AVATAR_ITEM_LOADED"};
    static constexpr Key AVATAR_COMPLETED{"AVATAR_COMPLETED"};
    static constexpr Key COMPLETE{"complete"};

    /// An item's status before and after its sheet has arrived.
    static constexpr std::string_view ITEM_INIT = "ITEM_INIT";
    static constexpr std::string_view ITEM_LOADED = "ITEM_LOADED";

    std::shared_ptr<IRasterAvatar> avatar;
};

} // namespace vesko
