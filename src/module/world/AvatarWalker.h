#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Task.h"

#include <string>
#include <unordered_map>
#include <vector>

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
    /// Another player's move, which waits for the end of its poll.
    struct HeldMove {
        std::string userId;
        Weak<IRasterAvatar> avatar;
        Point target;
    };

    void onMoved(const std::string& userId, const std::string& roomName, int x, int y);
    void hold(const std::string& userId, IRasterAvatar& avatar, Point target);
    void walkHeldMoves();
    void stroll(IRasterAvatar& avatar, Point target);
    void followPlayer();

    const RoomOccupants& _occupants;
    TaskHandle _scroll;
    /// In the order in which they first came, each avatar's last.
    std::vector<HeldMove> _heldMoves;
    std::unordered_map<const IRasterAvatar*, std::size_t> _heldIndex;
    TaskHandle _heldWalks;
};

} // namespace vesko
