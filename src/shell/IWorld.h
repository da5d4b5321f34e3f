#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

struct User;

/// What the engine needs of the world session, `World`.
class IWorld : public Sprite {
public:
    /// Ends the session, drops its pending steps and closes its connection.
    virtual void logout() = 0;
    /// A room join is being sent: the own avatar stands, and the world watches for the answer, so that a refusal or
    /// a silent server does not leave the cover up.
    virtual void expectRoom() {}
    /// Shuts the current room's modules down.
    virtual void removeModule() = 0;
    virtual void removeAvatar(const std::string& userId) = 0;
    virtual void loadAvatar(std::shared_ptr<User> user, bool isSelf = false) = 0;
};

} // namespace vesko
