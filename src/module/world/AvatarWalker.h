#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Task.h"

#include <string>

namespace vesko {

class IRasterAvatar;
class LorvaneClient;
class RoomOccupants;

/// Walks avatars across the room, and scrolls the room after the player's.
class AvatarWalker final : public Object {
public:
    AvatarWalker(const Object* world, const RoomOccupants& occupants) : Object(world), _occupants(occupants) {}

    void listen(LorvaneClient& client);

    void walk(std::string_view userId, Point target);
    void walk(IRasterAvatar& avatar, Point target);
    /// The player stands still, and so does the room.
    void halt();

private:
    void onMoved(const std::string& userId, const std::string& roomName, int x, int y);
    void followPlayer();

    const RoomOccupants& _occupants;
    TaskHandle _scroll;
};

} // namespace vesko
