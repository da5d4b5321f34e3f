#pragma once

#include "devserver/Session.h"

#include <functional>

namespace vesko::devserver {

/// A player without a client, made by Server::addPlayer(). Its requests take the road of everyone else's, at the
/// server's next step.
class ScriptedPlayer final : public Session {
public:
    void request(Element message) { _requests.push_back(std::move(message)); }

    void joinRoom(std::string_view roomName);
    void leaveRoom();
    void walkTo(int toX, int toY);
    void say(std::string_view line);
    void emote(int number);

    /// Called for each message that it is sent.
    std::function<void(const Element&)> onMessage;

    void sendText(std::string_view message) override;
    std::vector<Element> takeRequests() override { return std::exchange(_requests, {}); }
    bool isOpen() const override { return _open; }
    /// Logs it out.
    void close() override { _open = false; }
    bool isScripted() const override { return true; }

private:
    std::vector<Element> _requests;
    bool _open = true;
};

} // namespace vesko::devserver
