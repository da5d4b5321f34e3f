/*
 * Keeps the open shows by id, gives each a room of its own, and carries their messages and timed
 * steps. A timed step holds the show's id and phase rather than the show, and looks it up again
 * when due, so closing the show or changing its phase cancels whatever was still waiting. Every
 * message goes through tellOne(), which reaches only players who are online, in the show's room
 * and listening.
 */
#include "devserver/features/fashionshow/OpenShows.h"

#include "devserver/Server.h"
#include "devserver/features/fashionshow/ShowRounds.h"

#include <algorithm>

namespace vesko::devserver {

namespace {

constexpr std::string_view SHOW_ROOM = "Raz Uruvo Vodider Iviv ";

} // namespace

Show& OpenShows::open(const std::string& host, bool scripted) {
    // Counted upwards, so a step still waiting for a closed show cannot find a newer one under the
    // same id.
    const int id = ++_lastId;
    Show& show = _shows[id];
    show.id = id;
    show.room = std::string(SHOW_ROOM) + std::to_string(id);
    show.host = host;
    show.hostScripted = scripted;
    // Rooms::join() refuses any room that the world does not list, so the stage has to be entered
    // here before anyone can come in.
    _server.world().rooms[show.room] = ShowRounds::stage(show.room);
    return show;
}

void OpenShows::close(int id, const std::string& reason) {
    const auto found = _shows.find(id);
    if (found == _shows.end())
        return;
    // Taken out of the map before anyone is told or logged out, so that whatever this sets off no
    // longer finds the show. The messages below work on the local copy.
    Show show = std::move(found->second);
    _shows.erase(found);
    // An empty reason closes the show without a word to its listeners.
    if (!reason.empty()) {
        const Element over = Element("fs.go").with("re", reason);
        for (const std::string& name : show.listening)
            tellOne(show, name, over);
    }
    // Logged out, they leave the room as every player does whose connection ends.
    for (const auto& player : show.scripted)
        player->close();
}

Show* OpenShows::byId(int id) {
    const auto found = _shows.find(id);
    return found == _shows.end() ? nullptr : &found->second;
}

// Elimination is not looked at here, so an eliminated contestant who is still listed belongs to
// the show, as does its host.
Show* OpenShows::of(std::string_view player) {
    for (auto& [id, show] : _shows) {
        if (show.host == player || std::ranges::find(show.contestants, player) != show.contestants.end())
            return &show;
    }
    return nullptr;
}

Show* OpenShows::in(std::string_view room) {
    for (auto& [id, show] : _shows) {
        if (show.room == room)
            return &show;
    }
    return nullptr;
}

bool OpenShows::isPlayingIn(const Show& show, std::string_view player) const {
    const Session* session = _server.findPlayer(player);
    // Being listed is not enough: a contestant who is offline or in another room does not count as
    // playing.
    return session && session->room == show.room && !show.eliminated.contains(std::string(player)) &&
           std::ranges::find(show.contestants, player) != show.contestants.end();
}

std::vector<std::string> OpenShows::playing(const Show& show) const {
    std::vector<std::string> names;
    for (const std::string& name : show.contestants) {
        if (isPlayingIn(show, name))
            names.push_back(name);
    }
    return names;
}

Element OpenShows::userOf(std::string_view name) const {
    if (const Session* session = _server.findPlayer(name))
        return session->toElement();
    // Someone offline is described from their account, and a name without an account still yields
    // an element with just the id.
    if (const Account* account = _server.world().findAccount(name))
        return account->toElement();
    return Element("usr").with("id", name);
}

void OpenShows::tell(const Show& show, const Element& message) const {
    for (const std::string& name : show.listening)
        tellOne(show, name, message);
}

void OpenShows::tellOne(const Show& show, std::string_view player, const Element& message) const {
    Session* session = _server.findPlayer(player);
    if (session && session->room == show.room && show.listening.contains(std::string(player)))
        session->send(message);
}

void OpenShows::setState(Show& show, std::string state) {
    show.state = std::move(state);
    tell(show, Element("fs.gm.sts").with("st", show.state));
}

void OpenShows::countDown(int id, std::string phaseState, int count, std::function<void(Show&)> then) {
    Show* show = byId(id);
    if (!show)
        return;
    // All ticks are scheduled at once under the present phase. A count of 3 sends 3, 2, 1 and 0 at
    // seconds 0 to 3, and `then` runs right after the 0. A negative count schedules nothing, so
    // `then` would not run.
    for (int tick = 0; tick <= count; ++tick) {
        later(*show, tick, [this, phaseState, count, tick, then](Show& counting) {
            Element timer("fs.ev.rt");
            tell(counting, timer.with("st", phaseState).with("cnt", count - tick).with("tc", count));
            // Has to stay the last step, because `then` may close the show and leave the reference
            // dangling.
            if (tick == count)
                then(counting);
        });
    }
}

void OpenShows::later(const Show& show, double seconds, std::function<void(Show&)> step) {
    // The phase is read now, so a caller that starts a new phase must set it before scheduling the
    // steps that belong to it.
    _server.after(seconds, [this, id = show.id, phase = show.phase, step = std::move(step)] {
        Show* current = byId(id);
        if (current && current->phase == phase)
            step(*current);
    });
}

} // namespace vesko::devserver
