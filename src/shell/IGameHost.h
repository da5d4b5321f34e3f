#pragma once

#include "platform/core/Object.h"

#include <string>

namespace vesko {

/// What the engine needs of the mini-game host, `GameModule`.
class IGameHost : public Object {
public:
    virtual void startGame(const std::string& gameName) = 0;
    /// Ends a game that is running or about to be launched, without reporting it and without joining a room.
    virtual void logout() = 0;
};

} // namespace vesko
