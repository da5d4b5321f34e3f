#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace vesko {

class DialogStack;
class IGameHost;
class IPlayerAvatar;
class IVeskoEngine;
class Navigator;

/// Moves the player between rooms, mini games and servers, and out of the world.
class SessionControl final : public Object {
public:
    SessionControl(IVeskoEngine& engine, DialogStack& dialogs, Navigator& navigator);

    void joinRoom(std::string_view roomName);
    void loadRoom();
    void animateUser(int emote);
    /// Rebuilds the player's avatar, where it stands, with the looks of `dressed`.
    void replaceSelfAvatar(const IPlayerAvatar& dressed);
    void startGame(std::string_view gameName);

    void addIdleChecker();
    void logout();
    void switchServer(std::string_view address, std::string_view port);

private:
    void leaveServer();
    void discardSelfAvatar();
    void closeScreens();
    void hideCoverLater();

    IVeskoEngine& _engine;
    DialogStack& _dialogs;
    Navigator& _navigator;
    std::shared_ptr<IGameHost> _gameHost;
};

} // namespace vesko
