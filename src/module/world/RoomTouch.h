#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/gpu/Touch.h"

namespace vesko {

class AvatarWalker;
class RoomOccupants;
class Stage;

/// Turns the touches that reach the stage into the player's walks, and a tap on an avatar into its ID phone.
class RoomTouch final : public Object {
public:
    RoomTouch(const Object* world, const RoomOccupants& occupants, AvatarWalker& walker)
        : Object(world), _occupants(occupants), _walker(walker) {}

    void listen(Stage& stage);
    /// No finger is on the room any more.
    void release();

private:
    void onTouch(Event& event, const Touch& touch);
    bool openIDFoneUnder(const Touch& touch);
    void press();
    void walkTowards(const Touch& touch);
    void reportPosition();

    const RoomOccupants& _occupants;
    AvatarWalker& _walker;
    bool _pressed = false;
    TaskHandle _reports;
};

} // namespace vesko
