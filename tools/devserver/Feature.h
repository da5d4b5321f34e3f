#pragma once

#include "devserver/WorldData.h"

#include <optional>
#include <string>

namespace vesko::devserver {

class Server;
class Session;

/// One thing that the stand-in can do. Its constructor says which requests it serves; features/Features.cpp lists them.
class Feature {
public:
    explicit Feature(Server& server) : _server(server) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    virtual void onServerJoined(Session&) {}
    virtual void onRoomJoined(Session&) {}
    virtual void onRoomLeft(Session&, const std::string& /*room*/) {}
    /// The player has been sent walking from where it was last told to stand; everyone in its room has been told.
    virtual void onWalked(Session&, Spot /*from*/) {}
    /// A session that was online has closed. It is offline by now.
    virtual void onSessionEnded(Session&) {}
    /// Where the player arrives in a room whose floor the feature keeps; none for any other room.
    virtual std::optional<Spot> arrivalIn(const RoomInfo&, const Session&) { return std::nullopt; }

protected:
    Server& _server;
};

} // namespace vesko::devserver
