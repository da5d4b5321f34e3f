/*
 * Stores the room of a notice and copies the room's name as it is at that moment.
 */
#include "module/party/halloween2011/web/WorldEvent.h"

#include "client/entity/Room.h"

namespace vesko::halloween {

void WorldEvent::setCurrentRoom(std::shared_ptr<Room> current) {
    _currentRoom = std::move(current);
    if (_currentRoom)
        room = _currentRoom->name;
}

} // namespace vesko::halloween
