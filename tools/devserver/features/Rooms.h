#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

namespace vesko::devserver {

/// Entering and leaving rooms, and the relay of moves, chat and emotes to everyone in a room, the sender included.
/// Arrivals are spread over the room's floor, clear of those who are there already, as far as clients let them be.
/// What a player says or plays does not reach those who ignore them; where they walk does, or their avatar would stand
/// in the wrong place.
class Rooms final : public Feature {
public:
    explicit Rooms(Server& server);

    /// Takes the player out of its room, if it is in one, and tells the others.
    void leave(Session& session);

    void onSessionEnded(Session& session) override { leave(session); }

private:
    void join(Session& session, const Element& request);
    void leaveOnRequest(Session& session, const Element& request);
    void listUsers(Session& session, const Element& request);
    void move(Session& session, const Element& request);
    void chat(Session& session, const Element& request);
    void emote(Session& session, const Element& request);

    std::vector<Element> usersIn(std::string_view room) const;
    /// To everyone in the sender's room who does not ignore the sender.
    void tellRoomFrom(const Session& sender, const Element& message) const;
};

} // namespace vesko::devserver
