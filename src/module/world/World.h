#pragma once

#include "module/world/AvatarRegistry.h"
#include "shell/IWorld.h"

namespace vesko {

class AvatarWalker;
class BuddyNotices;
class LoginHandshake;
class RoomChat;
class RoomModules;
class RoomOccupants;
class RoomTouch;
class RoomTravel;
struct Setback;

/// The player's session on a world server, from the connection to the logout. One instance serves every session.
///
/// It shows nothing itself: the room is `WorldLayer` and the controls are `MainUI`. It logs in, joins the server and
/// lands; each of its other jobs has a collaborator in this folder.
class World final : public IWorld {
public:
    World();
    ~World() override;

    /// Connects to the engine's `serverState`. Ignored while a session runs.
    void start();
    bool started() const { return _started; }
    void logout() override;
    void expectRoom() override;

    /// Opens the fashion-show lobby, for "fss".
    void startRoomMod(std::string_view name);
    void removeModule() override;

    /// Replaces any avatar of the user. The new one is in the room at once, and "AVATAR_UPDATE" follows with its art.
    void loadAvatar(std::shared_ptr<User> user, bool isSelf = false) override;
    void removeAvatar(const std::string& userId) override;
    /// Everybody but the player, those who are still waiting to be shown included.
    void removeAllAvatar();
    /// Null when the user is not in the room.
    std::shared_ptr<IRasterAvatar> getAvatar(std::string_view userId) const;
    /// The live registry: copy it before a loop that loads or removes avatars.
    const AvatarRegistry& getUserAvatarList() const;

    /// Walks the avatar straight to a point of the room. While the world is inactive it jumps there.
    void setAvatarTargetPosition(double x, double y, std::string_view userId);

private:
    void joinServer(const std::shared_ptr<User>& user);
    void onServerJoined();
    void landRoom();
    void onRoomLoaded();
    void giveUp(const Setback& setback);

    bool _started = false;
    Scope _steps{this};
    std::unique_ptr<LoginHandshake> _handshake;
    std::unique_ptr<RoomOccupants> _occupants;
    std::unique_ptr<RoomModules> _modules;
    std::unique_ptr<RoomTravel> _travel;
    std::unique_ptr<AvatarWalker> _walker;
    std::unique_ptr<RoomTouch> _touch;
    std::unique_ptr<RoomChat> _chat;
    std::unique_ptr<BuddyNotices> _buddyNotices;
};

} // namespace vesko
