#pragma once

#include "client/entity/Entity.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "widgets/Setback.h"

namespace vesko {

class LorvaneClient;
class RoomModules;
class RoomOccupants;
struct Room;
struct User;

/// Hears the server's answer to a room join, whoever asked for it, so that the cover of a join never stays up.
class RoomTravel final : public Object {
public:
    RoomTravel(const Object* world, RoomOccupants& occupants, const RoomModules& modules)
        : Object(world), _occupants(occupants), _modules(modules) {}

    /// There is no room to go back to, or no server to go on with.
    Signal<Setback> stranded;

    void listen(LorvaneClient& client);
    /// A join has been sent.
    void expectRoom();
    void stopWaiting() { _silence.cancel(); }

private:
    void onJoined(int x, int y, const std::shared_ptr<Room>& room, const RecordList<User>& users);
    void onSentOn(const std::string& roomName, const std::string&, const std::string&, bool);
    void onRefused();
    void onRefusedWithStatus();

    RoomOccupants& _occupants;
    const RoomModules& _modules;
    TaskHandle _silence;
};

} // namespace vesko
