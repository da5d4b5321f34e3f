#pragma once

#include "platform/core/Object.h"

#include <string_view>
#include <vector>

namespace vesko {

class RasterAvatar;
struct User;
struct UserAsset;

/// Changes what an avatar wears: assembles a hidden avatar with the new look, and has the visible one take it over.
///
/// Of overlapping refits only the newest is taken over. Each of them still ends with an "AVATAR_LOADED" of its own, but
/// never before the newest look is on show.
class AvatarRefit final : public Object {
public:
    explicit AvatarRefit(RasterAvatar& avatar);

    void addUserAsset(const std::shared_ptr<UserAsset>& item, bool force);
    void addUserAssetList(const std::vector<std::shared_ptr<UserAsset>>& items);
    void removeUserAssetByType(std::string_view type);
    void resetAvatar(int eyeType, int skinTone);

    /// A look that is ready before the avatar's own first assembly has to wait for it; this lets it go on.
    void resume();

private:
    /// False when the avatar cannot be refitted. Otherwise the user record holds the latest outfit asked for.
    bool prepare();
    void freezeAndAssemble(const std::shared_ptr<User>& copy);
    void assemble(const std::shared_ptr<User>& user);
    void onAssembled(int number, std::shared_ptr<RasterAvatar> hidden);
    void takeOver(RasterAvatar& hidden);
    void takeItems(const RasterAvatar& hidden);
    void takeBehaviour(const RasterAvatar& hidden);
    void takePicture(const RasterAvatar& hidden);
    void announce();

    RasterAvatar& _avatar;
    /// A list is being put on.
    bool _fitting = false;
    /// The number of the newest refit, and its user until it has been taken over.
    int _newest = 0;
    std::shared_ptr<User> _wanted;
    std::shared_ptr<RasterAvatar> _ready;
    /// Refits that have ended without being announced yet.
    int _unannounced = 0;
};

} // namespace vesko
