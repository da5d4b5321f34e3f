#pragma once

#include "devserver/Element.h"
#include "devserver/features/fashionshow/Show.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesko::devserver {

class Server;

/// The fashion shows that are open, each in a room of its own, and what their players hear. A show's messages reach
/// only those in its room who have asked for its record; those sent before are lost, as on the real servers.
class OpenShows {
public:
    explicit OpenShows(Server& server) : _server(server) {}

    Show& open(const std::string& host, bool scripted);
    /// Ends the show at once. A reason is told to those who listen, and its scripted players log out.
    void close(int id, const std::string& reason);

    const std::map<int, Show>& all() const { return _shows; }
    Show* byId(int id);
    /// The show that the player hosts or has a place in.
    Show* of(std::string_view player);
    Show* in(std::string_view room);

    /// A contestant in the show's room who is not out.
    bool isPlayingIn(const Show& show, std::string_view player) const;
    std::vector<std::string> playing(const Show& show) const;
    Element userOf(std::string_view name) const;

    void tell(const Show& show, const Element& message) const;
    void tellOne(const Show& show, std::string_view player, const Element& message) const;
    void setState(Show& show, std::string state);
    /// Counts from `count` down to 0, a message a second, then calls `then` unless the phase has moved on.
    void countDown(int id, std::string phaseState, int count, std::function<void(Show&)> then);
    /// Runs the step later, unless the show has gone or its phase has moved on.
    void later(const Show& show, double seconds, std::function<void(Show&)> step);

private:
    Server& _server;
    std::map<int, Show> _shows;
    int _lastId = 0;
};

} // namespace vesko::devserver
