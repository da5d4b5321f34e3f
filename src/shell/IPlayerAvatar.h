#pragma once

#include "platform/core/EventDispatcher.h"

namespace vesko {

class Sprite;
struct User;

/// What the engine needs of the player's avatar. `IRasterAvatar` builds on it.
class IPlayerAvatar : public EventDispatcher {
public:
    virtual std::shared_ptr<User> user() const = 0;
    /// The place of the feet in the room.
    virtual double x() const = 0;
    virtual double y() const = 0;
    /// The sprite that shows it.
    virtual std::shared_ptr<Sprite> avatar() const = 0;

    virtual void animate(int emote) = 0;
    virtual void destroyReal(bool destroyItems = true) = 0;
};

} // namespace vesko
