#pragma once

#include "devserver/Element.h"

#include <memory>

namespace vesko::devserver {

struct Account;

/// Someone whom the server talks to: a client on a connection, or a scripted player.
///
/// A session is gone after Feature::onSessionEnded(). A delayed step keeps the player's name instead, and asks
/// Server::findPlayer() when it is due.
class Session {
public:
    virtual ~Session() = default;

    void send(const Element& message) { sendText(message.toXml()); }
    /// Sends the text as it is, XML or not.
    virtual void sendText(std::string_view message) = 0;

    /// The requests that have come in since the last call.
    virtual std::vector<Element> takeRequests() = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual bool isScripted() const = 0;

    /// Empty until it has logged in.
    std::string name() const;
    /// The player as "usr", where it stands. It must have logged in.
    Element toElement() const;

    /// The game server that it is connected to; empty on a login port.
    std::string serverName;
    /// Goes into the digest of every later frame.
    std::string key;
    /// Null until it has logged in.
    Account* account = nullptr;
    /// It has joined its game server. Merely having logged in does not count.
    bool online = false;
    /// Empty outside a room.
    std::string room;
    int x = 0;
    int y = 0;
};

} // namespace vesko::devserver
