#pragma once

#include "app/App.h"
#include "devserver/Server.h"
#include "drive/Driver.h"

namespace vesko::bench {

/// The process's resident size.
double residentMegabytes();
/// The player's own session: the only one in the stand-in that is not scripted.
devserver::Session& clientSession(devserver::Server& server);

/// The real client, offscreen, logged in to a stand-in world and standing in its first room among a crowd.
class CrowdedRoom {
public:
    /// `avatars` counts the player's. Each benchmark that may run beside others has a `host` of its own. Throws
    /// std::runtime_error when the client does not get there.
    explicit CrowdedRoom(int avatars, const std::string& host = "127.0.66.1");
    ~CrowdedRoom();

    /// Sends everybody who stands still on to another point of the screen, through the connection's own dispatch.
    void keepWalking();
    /// Sends a message to the player over the game connection, as the server would.
    void tell(std::string_view message);
    /// Runs frames until `done`, for at most `seconds` of the game's time.
    void waitUntil(const std::function<bool()>& done, double seconds = 30);

    devserver::Server& server() { return _server; }
    drive::Driver& driver() { return _driver; }

private:
    void enter();
    void invite(int guests);
    void tap(std::string_view name);

    std::filesystem::path _dataDir;
    std::string _player;
    devserver::Server _server;
    App _app;
    drive::Driver _driver;
};

} // namespace vesko::bench
