#pragma once

#include "platform/gpu/Sprite.h"
#include "rasteravatarmobile/RasterAvatarConst.h"
#include "rasteravatarmobile/RasterAvatarModuleEvent.h"
#include "rasteravatarmobile/avatar/RasterAvatarBase.h"
#include "rasteravatarmobile/items/PlacedBitmap.h"

#include <cstdint>

namespace vesko {

class Image;
struct UserAsset;

/// One avatar on screen, as the world and the screens see it.
///
/// It is not a display object: add its sprite, `avatar()`, to a layer, and move or tween the avatar itself. Hold the
/// avatar for as long as it should move; its sprite alone does not keep it alive. The origin is at the feet.
class IRasterAvatar : public RasterAvatarBase {
public:
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;

    /// The composited picture, always facing left, with its place from the feet. Empty until the avatar is loaded.
    virtual const PlacedBitmap& bitmap() const = 0;
    /// What shows that picture; null until the avatar is loaded, and a new one after each refit.
    virtual std::shared_ptr<Image> image() const = 0;
    /// On the picture alone; `{}` takes it off.
    virtual void setFilter(Filter filter) = 0;
    /// Whether a touch on the body hits the sprite.
    virtual bool enableClickArea() const = 0;
    virtual void setEnableClickArea(bool enabled) = 0;
    virtual void hideShadow() = 0;
    virtual void showShadow() = 0;
    virtual void setLabelVisible(bool visible) = 0;

    /// -1 faces right; any other side faces left.
    virtual void flip(int side) = 0;
    virtual void setStanding() = 0;
    virtual void moveStarted() = 0;
    virtual void stopped() = 0;
    virtual bool isMoving() const = 0;
    /// The numbers are in `RasterAvatarConst`. Nothing moves while the world is inactive, in dialogs neither.
    void animate(int emote) final { animate(emote, false); }
    virtual void animate(int emote, bool force) = 0;
    virtual void startMotion(std::string_view name) = 0;

    /// Shows the line for six seconds, loaded or not.
    virtual void showChat(std::string_view text, std::uint32_t color = 0) = 0;
    /// Avatars show no emoticons.
    void showEmoticon(std::string_view /*name*/, std::uint32_t /*color*/ = 0) {}

    // Refits. The old picture stays until the new one is ready; then `AVATAR_LOADED` is sent on the avatar.

    virtual bool hasItemType(std::string_view type) const = 0;
    /// Puts the item on, or takes a worn toggle item off unless forced. The user record changes at once.
    virtual void addUserAsset(const std::shared_ptr<UserAsset>& item, bool force = false) = 0;
    /// Puts on all but the toggle items. With none left, or while an earlier list is being put on, nothing happens.
    virtual void addUserAssetList(const std::vector<std::shared_ptr<UserAsset>>& items) = 0;
    /// Nothing happens when no such item is worn.
    virtual void removeUserAssetByType(std::string_view type) = 0;
    /// -1 keeps a value. The user record changes at once.
    virtual void resetAvatar(int eyeType = -1, int skinTone = -1) = 0;
};

} // namespace vesko
