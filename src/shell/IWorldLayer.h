#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// What the engine needs of the room display, `WorldLayer`.
class IWorldLayer : public Sprite {
public:
    /// Above everything on the stage, the HUD included.
    static constexpr std::string_view LAYER_TOP = "LAYER_TOP";

    virtual void addSprite(std::shared_ptr<DisplayObject> object, std::string_view layer) = 0;
    /// Builds the room, and ends with "ROOM_LOADED" on the engine.
    virtual void joinRoom(const std::string& roomName) = 0;
    /// Frees the room's art. The avatars stay usable.
    virtual void clearResource() = 0;
    /// Clears the room, drops a build that is under way, and leaves the stage.
    virtual void logout() = 0;
};

} // namespace vesko
