#pragma once

#include "platform/core/Event.h"
#include "platform/gpu/Touch.h"

/// The events of the display list.
namespace vesko::DisplayEvent {

/// One finger has landed, moved or lifted. Sent to the touch's target, then up to the stage.
inline constexpr EventKey<Touch> TOUCH{"touch", true};
/// A button has been pressed and released.
inline constexpr EventKey<> TRIGGERED{"triggered"};
/// A clip has played its last frame. Anybody else may use it to say "done" as well.
inline constexpr EventKey<> COMPLETE{"complete"};

inline constexpr EventKey<> ADDED_TO_STAGE{"addedToStage"};
/// Both are sent while the object still has its parent.
inline constexpr EventKey<> REMOVED{"removed", true};
inline constexpr EventKey<> REMOVED_FROM_STAGE{"removedFromStage"};

} // namespace vesko::DisplayEvent
