#pragma once

#include "client/entity/Entity.h"
#include "module/world/AvatarRegistry.h"
#include "platform/core/Task.h"

namespace vesko {

class IRasterLoadingAvatar;
class LorvaneClient;
struct Room;
struct User;

/// Who is in the room: the avatars that are shown, and the users whose avatars are still to come.
class RoomOccupants final : public Object {
public:
    using Object::Object;

    void listen(LorvaneClient& client);
    void setOwnUser(std::shared_ptr<User> user) { _user = std::move(user); }
    bool isOwn(std::string_view userId) const;

    const AvatarRegistry& avatars() const { return _avatarList; }
    std::shared_ptr<IRasterAvatar> find(std::string_view userId) const;

    void loadAvatar(const std::shared_ptr<User>& user, bool isSelf = false);
    void removeAvatar(const std::string& userId);
    void removeAllAvatar();
    /// Forgets the player's avatar too, which is the engine's to discard.
    void clear();
    /// Shows those who came while the world was inactive, and the looks that others changed meanwhile.
    void admitWaiting();

private:
    void onEntered(const std::string& roomName, const std::shared_ptr<User>& user);
    void onLeft(const std::string& userId, const std::string& roomName);
    void onUserList(const std::shared_ptr<Room>& room, const RecordList<User>& users);
    void onLookChanged(const std::string& roomName, const std::shared_ptr<User>& user);
    /// Nothing is refitted under a panel; the latest look of each player is put on when the world is active again.
    void waitWithNewLook(const std::shared_ptr<User>& user);
    void onAvatarLoaded(const std::string& userId, const std::shared_ptr<IRasterAvatar>& avatar);
    void stopLoading(const std::string& userId);

    std::shared_ptr<User> _user;
    AvatarRegistry _avatarList;
    /// Who entered while the world was inactive, and who changed their look meanwhile: one record a user, the latest.
    RecordList<User> _cachingUser;
    /// By user id: the loads of a user list that wait for their turn, and the avatars whose art is on its way.
    std::map<std::string, TaskHandle> _staggered;
    std::map<std::string, std::shared_ptr<IRasterLoadingAvatar>> _loaders;
};

} // namespace vesko
