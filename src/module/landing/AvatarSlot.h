#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class IRasterAvatar;
class IRasterLoadingAvatar;
class Image;
struct User;

/// The card of the player who has logged in: a snapshot of their avatar, and their name.
class AvatarSlot final : public Sprite {
public:
    AvatarSlot();

    void start(const std::shared_ptr<User>& user);

private:
    void showName();
    void showSnapshot(const IRasterAvatar& avatar);
    void dropSnapshot();

    std::string _userName;
    std::shared_ptr<IRasterLoadingAvatar> _loader;
    std::shared_ptr<Image> _snapshot;
};

} // namespace vesko
