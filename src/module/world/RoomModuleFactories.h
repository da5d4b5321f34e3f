#pragma once

#include "shell/ScreenFactories.h"

namespace vesko {

/// How the world makes the modules that rooms carry. `app/Wiring.cpp` fills `instance<RoomModuleFactories>()` in.
///
/// The world holds each module from its `start` until its `shutDown`, and does not put it on the stage.
struct RoomModuleFactories {
    using Factory = ScreenFactories::Factory<Module>;

    /// In the shop room.
    Factory shopButton;
    /// In the game centre.
    Factory gamePanel;
    /// In a show room.
    Factory fashionShow;
    /// For `World::startRoomMod`.
    Factory lobby;
};

} // namespace vesko
