/*
 * Keeps each session's room and position in step with what the players around it are told. A join,
 * a leave request and the end of a session all go through leave(), so each departure is announced
 * in the same way. Chat and emotes are filtered by who ignores the sender, while moves are handed
 * straight to the server's walk.
 */
#include "devserver/features/Rooms.h"

#include "devserver/Server.h"
#include "devserver/features/Buddies.h"

namespace vesko::devserver {

Rooms::Rooms(Server& server) : Feature(server) {
    server.on("rm.jn", this, &Rooms::join);
    server.on("rm.lv", this, &Rooms::leaveOnRequest);
    server.on("rm.usr.ls", this, &Rooms::listUsers);
    server.on("rm.us.mv", this, &Rooms::move);
    server.on("rm.ch", this, &Rooms::chat);
    server.on("rm.usr.em", this, &Rooms::emote);
}

void Rooms::join(Session& session, const Element& request) {
    const std::string name = request.attribute("rn");
    if (!session.online || !_server.world().rooms.contains(name)) {
        session.send(Element("rm.jn.fa").with("id", name).with("rs", "There is no such room here."));
        return;
    }
    // A copy, because a feature may close a room when its last player leaves.
    const RoomInfo room = _server.world().rooms.at(name);

    // Only after the room is known to exist, so a refused join leaves the player where they are.
    // Joining the same room again also counts as a departure followed by an arrival.
    leave(session);
    const Spot arrival = _server.arrivalIn(room, session);
    // Set before the reply and the announcement, which both describe the session as it now stands.
    session.room = name;
    session.x = arrival.x;
    session.y = arrival.y;

    Element reply("rm.jn.ok");
    session.send(
        reply.with("x", arrival.x).with("y", arrival.y).wrap("rm", room.toElement()).wrap("ul", usersIn(name)));
    _server.tellRoom(name, Element("rm.jn.usr").with("rn", name).wrap("usr", session.toElement()), &session);
    _server.notify(&Feature::onRoomJoined, session);
}

void Rooms::leave(Session& session) {
    // Emptied before anyone is told, so a second call does nothing and the features notified below
    // find the player already out.
    const std::string room = std::exchange(session.room, {});
    if (room.empty())
        return;
    _server.tellRoom(room, Element("rm.lf.usr").with("id", session.name()).with("rn", room));
    _server.notify(&Feature::onRoomLeft, session, room);
}

void Rooms::leaveOnRequest(Session& session, const Element&) {
    // Must come before leave(), which empties the room name that this reply carries.
    session.send(Element("rm.lv.ok").with("rn", session.room));
    leave(session);
}

void Rooms::listUsers(Session& session, const Element& request) {
    // Any known room can be listed, not just the one the player is in.
    const auto room = _server.world().rooms.find(request.attribute("rn"));
    if (room == _server.world().rooms.end())
        session.send(Element("rm.usr.ls.fa"));
    else
        session.send(Element("rm.usr.ls.ok").wrap("rm", room->second.toElement()).wrap("ul", usersIn(room->first)));
}

void Rooms::move(Session& session, const Element& request) {
    _server.walk(session, {request.number("x"), request.number("y")});
}

void Rooms::chat(Session& session, const Element& request) {
    tellRoomFrom(session, Element("rm.ch").with("un", session.name()).withText(request.text()));
}

void Rooms::emote(Session& session, const Element& request) {
    tellRoomFrom(session, Element("rm.usr.em").with("un", session.name()).with("et", request.attribute("et")));
}

void Rooms::tellRoomFrom(const Session& sender, const Element& message) const {
    const std::string text = message.toXml();
    const Buddies& buddies = _server.feature<Buddies>();
    for (Session* player : _server.playersIn(sender.room)) {
        // The listener's choice counts, not the sender's: someone whom the sender ignores still
        // hears them.
        if (!buddies.ignores(player->name(), sender.name()))
            player->sendText(text);
    }
}

std::vector<Element> Rooms::usersIn(std::string_view room) const {
    std::vector<Element> users;
    for (const Session* player : _server.playersIn(room))
        users.push_back(player->toElement());
    return users;
}

} // namespace vesko::devserver
