#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <functional>

namespace vesko {

class IRasterAvatar;
class IRasterLoadingAvatar;
class Sprite;
struct UserAsset;

/// A clone of the player's avatar, on which items are tried one at a time. The player's own record never changes.
class FittingRoom final : public Object {
public:
    /// A member of the screen `whole`.
    explicit FittingRoom(const Object* whole) : Object(whole) {}

    /// Assembles the clone, stands it on the panel with its feet at `place`, and calls `ready`. Without a player
    /// nothing happens.
    void open(Sprite& panel, Point place, std::function<void()> ready);
    /// Null before `open` and after `close`.
    const std::shared_ptr<IRasterAvatar>& clone() const { return _clone; }

    /// False until the clone is assembled, and from `tryOn` until its picture has followed.
    bool isFree() const { return _free; }
    /// Ignored unless the room is free. The clone's record changes at once.
    void tryOn(const std::shared_ptr<UserAsset>& item);

    /// Takes the clone off the panel and lets it go. Call it first when tearing the panel down, which would free the
    /// clone's textures too.
    void close();

private:
    void onFitted();

    std::shared_ptr<IRasterLoadingAvatar> _loader;
    std::shared_ptr<IRasterAvatar> _clone;
    bool _free = false;
};

} // namespace vesko
