#pragma once

#include "rasteravatarmobile/IRasterLoadingAvatar.h"
#include "rasteravatarmobile/items/RasterAvatarItem.h"

namespace vesko {

class RasterAvatar;

/// Assembles one avatar: makes an item for everything worn and for the base parts, waits for their sheets, and then
/// sizes the avatar's bitmap around them.
class RasterLoadingAvatar final : public IRasterLoadingAvatar {
public:
    RasterLoadingAvatar();
    ~RasterLoadingAvatar() override;

    /// Takes the user, and gives the avatar its name plate. `x` and `y` are only noted.
    void avatarInit(const std::shared_ptr<User>& user, int x = 0, int y = 0);
    /// Points the user's eye decorations at the right pictures, gathers the effects and sends `AVATAR_INIT`.
    void setUser(const std::shared_ptr<User>& user);
    /// Takes that avatar's user.
    void setAvatar(const IRasterAvatar& avatar) { setUser(avatar.user()); }

    std::shared_ptr<IRasterAvatar> avatar() const override;
    std::shared_ptr<IRasterAvatar> getAvatar() const { return avatar(); }
    std::shared_ptr<User> user() const override { return _user; }
    const std::string& id() const override { return _id; }
    int x() const { return _x; }
    int y() const { return _y; }
    bool isSelf() const override { return _isSelf; }
    void setIsSelf(bool isSelf) override;
    /// On from the moment that a set-cycling costume is seen.
    bool circuling() const { return _circuling; }
    void setCirculing(bool on) { _circuling = on; }

    void start() override;
    bool isLoaded() const override { return _isLoaded; }
    /// From now on the loader does nothing and sends nothing.
    void destroy() override;

    MotionList prepareEffects();
    /// The worn items, then the base parts. What worn items do to the whole avatar is applied on the way.
    RasterAvatarItemList prepareItems();
    void prepareItemsCallback(std::function<void(const RasterAvatarItemList&)> callback);

    /// Hair for a user who has none.
    static std::shared_ptr<UserAsset> getBasicHair(std::string_view gender);
    static bool checkIfHasHair(const std::vector<std::shared_ptr<UserAsset>>& records);

private:
    bool hasUser() const { return _user != nullptr; }
    void applyItemEffects(const RasterAvatarItemList& items);
    void onItemLoaded();
    void processMakeAvatar();
    Rect measureItems();

    /// Null once destroyed.
    std::shared_ptr<RasterAvatar> _avatar;
    std::shared_ptr<User> _user;
    std::string _id;
    int _x = 0;
    int _y = 0;
    int _eyeType = 0;
    int _skinTone = 0;
    bool _isSelf = false;
    bool _circuling = false;
    bool _isLoaded = false;

    MotionList _effects;
    RasterAvatarItemList _prepared;
    std::size_t _pendingCount = 0;
};

} // namespace vesko
