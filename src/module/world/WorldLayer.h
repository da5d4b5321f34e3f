#pragma once

#include "common/util/MathUtil.h"
#include "platform/bitmap/Bitmap.h"
#include "shell/IWorldLayer.h"

namespace vesko {

class IRasterAvatar;
struct RoomArt;
namespace vg {
class Container;
}

/// The scene of the current room, seen through a window that scrolls sideways.
///
/// Room coordinates are pixels of the background picture; a point of the screen becomes one by adding `scrollX`.
class WorldLayer final : public IWorldLayer {
public:
    /// Among the avatars and the room's objects, sorted by y. Clearing the room only takes these off the display.
    static constexpr std::string_view LAYER_AVATAR = "LAYER_AVATAR";
    /// Beneath the avatars. Clearing the room disposes of these.
    static constexpr std::string_view LAYER_AVATAR_BELOW = "LAYER_AVATAR_BELOW";
    /// Holds the background picture alone: nothing can be added to it.
    static constexpr std::string_view LAYER_BG = "LAYER_BG";

    WorldLayer();

    /// Takes three seconds, under the loading cover, and replaces a build that is still under way.
    void joinRoom(const std::string& roomName) override;
    void clearResource() override;
    void logout() override;
    /// Puts back the layers that `logout` took out.
    void resume();

    void addSprite(std::shared_ptr<DisplayObject> object, std::string_view layer) override;
    /// With `centre` the window scrolls to the avatar, and then the room takes the width of its background.
    void addAvatar(const IRasterAvatar& avatar, bool centre = false);

    int totalWidth() const { return _totalWidth; }
    double scrollX() const { return _scrollX; }
    /// Rounded, and kept inside the room.
    void setScrollX(double offset);
    /// The floor is where its alpha is not 0. Null before the first room.
    const Bitmap* moveBounds() const { return _moveBounds ? &*_moveBounds : nullptr; }
    /// Where a straight walk from `from` towards `target` ends: at the edge of the floor when it would leave it. The
    /// target itself before the first room.
    Point walkEnd(Point from, Point target) const { return walkTowards(from, target).end; }
    /// The same end, and whether the floor stopped the walk short of the target.
    MathUtil::BitmapWalk walkTowards(Point from, Point target) const;

    /// Puts what stands further down the screen in front.
    void sort();
    /// Sorts once in each second for which the world is active.
    void advanceTime(double seconds);

private:
    void prepareRoom(const std::optional<RoomArt>& art);
    void buildRoom(const vg::Container& symbol, std::string_view background);
    void buildBlankRoom();
    void buildObjects(const vg::Container& objectLayer);

    std::shared_ptr<Sprite> _bgLayer;
    std::shared_ptr<Sprite> _avatarBelowLayer;
    std::shared_ptr<Sprite> _avatarLayer;
    std::vector<std::shared_ptr<Sprite>> _objectList;
    std::optional<Bitmap> _moveBounds;
    int _totalWidth;
    double _scrollX = 0;
    double _lastTime = 0;
    Scope _build{this};
};

} // namespace vesko
