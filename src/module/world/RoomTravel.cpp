#include "module/world/RoomTravel.h"

#include "client/net/LorvaneClient.h"
#include "module/Screens.h"
#include "module/world/RoomModules.h"
#include "module/world/RoomOccupants.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

/// Every room's floor reaches this x.
constexpr double ARRIVAL_X = 500;

} // namespace

void RoomTravel::listen(LorvaneClient& client) {
    client.addListener(ClientEvent::ROOM_JOIN_OK, this, &RoomTravel::onJoined);
    client.addListener(ClientEvent::JOIN_ANOTHER_ROOM, this, &RoomTravel::onSentOn);
    client.addListener(ClientEvent::ROOM_JOIN_FAIL, this, &RoomTravel::onRefused);
    client.addListener(ClientEvent::ROOM_JOIN_FAIL_WITH_STATUS, this, &RoomTravel::onRefusedWithStatus);
}

void RoomTravel::expectRoom() {
    stopWaiting();
    _silence = frameClock().delayCall(this, SERVER_PATIENCE, [this] { stranded.dispatch(Setbacks::NO_CONNECTION); });
}

// The users of this answer would be out of date by the time the room is drawn; the world asks for them again then.
void RoomTravel::onJoined(int, int y, const std::shared_ptr<Room>& room, const RecordList<User>&) {
    if (!room)
        return;
    stopWaiting();
    _occupants.removeAllAvatar();
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto own = screens::selfAvatar()) {
        frameClock().removeTweens(own.get());
        own->setX(ARRIVAL_X);
        own->setY(y);
    }
    engine.setCurrentRoom(room);
    engine.loadRoom();
}

void RoomTravel::onSentOn(const std::string& roomName, const std::string&, const std::string&, bool) {
    VeskoEngine::i().joinFashionshow(roomName);
}

void RoomTravel::onRefused() {
    if (!_silence.active())
        return;
    stopWaiting();
    IVeskoEngine& engine = VeskoEngine::i();
    if (engine.currentRoom())
        engine.showGeneicPanel(Setbacks::ROOM_REFUSED.title, Setbacks::ROOM_REFUSED.message);
    else
        stranded.dispatch(Setbacks::ROOM_REFUSED);
}

void RoomTravel::onRefusedWithStatus() {
    // The lobby has a dialog of its own for this answer.
    if (_modules.hasLobby())
        stopWaiting();
    else
        onRefused();
}

} // namespace vesko
