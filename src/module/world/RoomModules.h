#pragma once

#include "module/world/RoomModuleFactories.h"

#include <string_view>
#include <vector>

namespace vesko {

/// What a room carries besides its art: its music, and the modules that run while the player is in it.
class RoomModules {
public:
    /// The room has loaded: its modules replace those of the room before.
    void handleRoomMod(std::string_view roomName);
    void startRoomMod(std::string_view name);
    /// Shuts the modules down in the order in which they were started.
    void removeModule();
    bool hasLobby() const { return _lobby != nullptr; }

private:
    std::shared_ptr<Module> launch(const RoomModuleFactories::Factory& make);

    std::vector<std::shared_ptr<Module>> _roomModList;
    std::shared_ptr<Module> _lobby;
};

} // namespace vesko
