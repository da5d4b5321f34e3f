#pragma once

#include "common/EventType.h"
#include "platform/core/EventDispatcher.h"

namespace vesko {

class IMainUI;
class IMobileAvatarModule;
class IPlayerAvatar;
class IWorld;
class IWorldLayer;
class LorvaneClient;
struct Room;
struct ServerState;
struct User;

/// The app-wide event bus, and what every screen shares of the session. Each slot is null until somebody fills it.
///
/// The engine knows the world, the room display, the HUD and the avatar by small interfaces only, and hands out just
/// those; the screens reach the full classes through `screens::world()` and its siblings.
class EngineState : public EventDispatcher {
public:
    template <class Data>
    void dispatchEventWith(EventKey<Data> key, const std::type_identity_t<Data>& data = {}) {
        dispatchEvent(key, data);
    }
    /// For an event without data whose name is known only as text.
    void dispatchEventWith(std::string_view name) { dispatchEvent(EventKey<>{name}); }

    /// Writing it neither connects nor closes anything.
    std::shared_ptr<LorvaneClient> client() const { return _client; }
    void setClient(std::shared_ptr<LorvaneClient> client) { _client = std::move(client); }

    std::shared_ptr<IMainUI> mainUI() const { return _mainUI; }
    void setMainUI(std::shared_ptr<IMainUI> mainUI) { _mainUI = std::move(mainUI); }

    std::shared_ptr<IWorldLayer> worldLayer() const { return _worldLayer; }
    void setWorldLayer(std::shared_ptr<IWorldLayer> layer) { _worldLayer = std::move(layer); }

    std::shared_ptr<IWorld> world() const { return _world; }
    void setWorld(std::shared_ptr<IWorld> world) { _world = std::move(world); }

    std::shared_ptr<User> selfUser() const { return _selfUser; }
    /// When it is somebody else than last time, the open buddy requests of the earlier player are dropped.
    void setSelfUser(std::shared_ptr<User> user);

    std::shared_ptr<IPlayerAvatar> selfAvatar() const { return _selfAvatar; }
    void setSelfAvatar(std::shared_ptr<IPlayerAvatar> avatar) { _selfAvatar = std::move(avatar); }

    std::shared_ptr<IMobileAvatarModule> avatarEngine() const { return _avatarEngine; }
    void setAvatarEngine(std::shared_ptr<IMobileAvatarModule> service) { _avatarEngine = std::move(service); }

    /// Null before the first room, after a logout and during a mini game.
    std::shared_ptr<Room> currentRoom() const { return _currentRoom; }
    void setCurrentRoom(std::shared_ptr<Room> room) { _currentRoom = std::move(room); }

    /// The game server that the world connects to.
    std::shared_ptr<ServerState> serverState() const { return _serverState; }
    void setServerState(std::shared_ptr<ServerState> server) { _serverState = std::move(server); }

    bool loggedIn() const { return _loggedIn; }
    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }

    /// True is on, the other way round from the stored settings.
    bool sndSfx() const { return _sndSfx; }
    void setSndSfx(bool on) { _sndSfx = on; }
    bool sndBgm() const { return _sndBgm; }
    /// A change sends "UPDATE_SOUND_SETTING".
    void setSndBgm(bool on);

    /// These hold nothing: the balances are in `UserVars`, and the sound has the two switches above.
    int starBalance() const { return 0; }
    void setStarBalance(int) {}
    int ecoinBalance() const { return 0; }
    void setEcoinBalance(int) {}
    void setSound(bool) {}

protected:
    /// Takes the two switches from the cookie store, without an event.
    void loadSoundSettings();

private:
    std::shared_ptr<LorvaneClient> _client;
    std::shared_ptr<IMainUI> _mainUI;
    std::shared_ptr<IWorldLayer> _worldLayer;
    std::shared_ptr<IWorld> _world;
    std::shared_ptr<User> _selfUser;
    std::optional<std::string> _lastUserId;
    std::shared_ptr<IPlayerAvatar> _selfAvatar;
    std::shared_ptr<IMobileAvatarModule> _avatarEngine;
    std::shared_ptr<Room> _currentRoom;
    std::shared_ptr<ServerState> _serverState;
    bool _loggedIn = false;
    bool _sndSfx = true;
    bool _sndBgm = true;
};

} // namespace vesko
