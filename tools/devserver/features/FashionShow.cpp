/*
 * Handles the party panel and the fashion shows behind it, from opening a show to scoring poses. A
 * player creates or joins a show by request, is sent on to its room, and is announced there by
 * onRoomJoined(). Its first "fs.gt.prt" from the room then brings in the guests or sets the timer
 * of a scripted show. `_shows` holds the shows, with their contestants and state, and `_rounds`
 * takes over once `started` is set. The host is kept apart from the contestants, so counts of
 * places add one.
 */
#include "devserver/features/FashionShow.h"

#include "devserver/Server.h"

#include <algorithm>

namespace vesko::devserver {

namespace {

/// The show's own sound, which the client fetches from the content server.
constexpr const char* APPLAUSE_PATH = "/r1/resource/game/fashionshow/applause.mp3";

// Includes the host: with seven contestants 7 + 1 reaches 8, and joinShow() turns the next player
// away.
constexpr int MOST_PLAYERS = 8;
/// A show can start with this many contestants in its room.
constexpr int FEWEST_CONTESTANTS = 2;
// The most that a single request can add to a pose score.
constexpr int BEST_POSE = 40;

// In seconds.
constexpr double GUEST_SPACING = 2;
// Counted from the moment a player first fetches the show's record, not from when the show opens.
constexpr double SCRIPTED_START = 6;

std::string partyType(const Element& request) {
    return request.attribute("as1", "fashion-show-studio-party");
}

/// One of the show's own scripted players, whom no client plays.
bool isCast(const Show& show, const Session& session) {
    // Compares addresses, not names, so a client logged in under a cast member's name does not
    // count as cast.
    return std::ranges::any_of(show.scripted, [&session](const auto& player) { return player.get() == &session; });
}

} // namespace

FashionShow::FashionShow(Server& server) : Feature(server), _settings(server.world().section("fashionshow")) {
    server.on("pr.jn.pp", [](Session& session, const Element&) { session.send(Element("pr.jn.pp")); });
    server.on("pr.jn.pp.ty", this, &FashionShow::joinPanel);
    server.on("pr.lv.pp", this, &FashionShow::leavePanel);
    server.on("pr.cr.lv", this, &FashionShow::leaveCurrentParty);
    server.on("pr.ls", this, &FashionShow::listParties);
    server.on("pr.cr", this, &FashionShow::create);
    server.on("pr.jn.rm", this, &FashionShow::joinShow);
    server.on("fs.chk.mylvl", this, &FashionShow::checkLevel);
    server.on("fs.upt.mylvl", this, &FashionShow::updateLevel);
    server.on("fs.gt.prt", this, &FashionShow::sendRecord);
    server.on("fs.st", this, &FashionShow::start);
    server.on("fs.thm.sl.id", this, &FashionShow::chooseTheme);
    server.on("fs.gv.ps", this, &FashionShow::pose);
}

void FashionShow::joinPanel(Session& session, const Element& request) {
    session.send(Element("pr.jn.pp.ty.ok").with("ty", partyType(request)));
}

void FashionShow::leavePanel(Session& session, const Element&) {
    session.send(Element("pr.lv.pp.ok"));
}

void FashionShow::leaveCurrentParty(Session& session, const Element&) {
    Element reply("pr.cr.lv.ok");
    // Gives up a place only while the show has not started and the player is not in its room. In
    // other cases the reply goes out bare. A host who gives up closes the show for everyone, after
    // the reply has taken what it needs from it.
    if (Show* show = _shows.of(session.name()); show && !show->started && session.room != show->room) {
        reply.with("nm", show->room).withFlag("ih", show->host == session.name());
        std::erase(show->contestants, session.name());
        if (show->host == session.name())
            _shows.close(show->id, "The host has left.");
    }
    session.send(reply);
}

void FashionShow::listParties(Session& session, const Element&) {
    // The scripted show is opened on demand, before the list is built, so that the first player to
    // look already finds it.
    openScriptedShow();
    std::vector<Element> parties;
    for (const auto& [id, show] : _shows.all()) {
        if (show.started)
            continue;
        Element party("prt");
        // "oc" counts places taken, not players present: three contestants, some still on their
        // way, and the host make 4.
        party.with("nm", show.room).with("pr", 0).with("oc", static_cast<int>(show.contestants.size()) + 1);
        party.with("mx", MOST_PLAYERS).with("id", id).with("rn", show.room).with("lv", _settings.number("level", 1));
        parties.push_back(party.add(_shows.userOf(show.host)));
    }
    session.send(Element("pr.ls.ok").wrap("prt", std::move(parties)));
}

void FashionShow::create(Session& session, const Element& request) {
    const std::string type = request.attribute("ne1");
    // Only hosting stands in the way. Having a place in someone else's show does not.
    if (const Show* hosted = _shows.of(session.name()); hosted && hosted->host == session.name()) {
        session.send(Element("pr.cr.ae").with("typ", type));
        return;
    }
    Show& show = _shows.open(session.name(), false);
    session.send(Element("pr.cr.ok").with("nm", show.room).withFlag("ih", true));
    sendOn(session, show);
}

void FashionShow::joinShow(Session& session, const Element& request) {
    Show* show = _shows.byId(request.number("in1"));
    if (!show) {
        session.send(Element("pr.jn.rm.fa").with("re", "That show is over."));
        return;
    }
    if (show->started || static_cast<int>(show->contestants.size()) + 1 >= MOST_PLAYERS) {
        session.send(Element("pr.jn.as"));
        return;
    }
    // The place is taken before the player reaches the room, so those on their way count towards
    // the limit. Joining again must not take a second place.
    if (std::ranges::find(show->contestants, session.name()) == show->contestants.end())
        show->contestants.push_back(session.name());
    session.send(Element("pr.jn.rm.ok").with("nm", show->room).withFlag("ih", false));
    sendOn(session, *show);
}

void FashionShow::checkLevel(Session& session, const Element&) {
    // Looking stores nothing: a player without an entry is shown the level from the settings, or 1
    // if they have none.
    const auto level = _levels.find(session.name());
    session.send(
        Element("fs.chk.mylvl.ok").with("lvl", level == _levels.end() ? _settings.number("level", 1) : level->second));
}

void FashionShow::updateLevel(Session& session, const Element&) {
    _levels.try_emplace(session.name(), _settings.number("level", 1));
    session.send(Element("fs.upt.mylvl.ok"));
}

void FashionShow::sendRecord(Session& session, const Element& request) {
    Show* show = _shows.in(request.attribute("rn"));
    if (!show || session.room != show->room)
        return;
    // True only for the first fetch since the player entered, as onRoomLeft() removes the name
    // again. Later fetches get a fresh record but must not bring the guests or set the timer
    // again.
    const bool first = show->listening.insert(session.name()).second;
    session.send(Element("fs.gt.cfs").wrap("fsp", record(*show)));
    if (!first)
        return;

    // A client arrives in the one column of the runway where every client stands on arrival. From now on it walks
    // where the show tells it.
    if (_shows.isPlayingIn(*show, session.name()) && !isCast(*show, session))
        _rounds.stepAside(*show, session);

    if (show->host == session.name() && !show->hostScripted) {
        std::vector<std::string> guests = _settings.child("guests").words("contestants");
        bringScripted(*show, guests);
    } else if (show->hostScripted && show->state == "READY_TO_START") {
        // Each new listener sets a timer of its own, so the step checks again when it is due. With
        // fetches at 0 and 4 seconds, the step at 6 starts the show and the one at 10 finds it
        // started. It also does nothing if too many contestants have left by then.
        _shows.later(*show, SCRIPTED_START, [this](Show& open) {
            if (!open.started && open.state == "READY_TO_START") {
                open.started = true;
                _rounds.beginRound(open);
            }
        });
    }
}

void FashionShow::start(Session& session, const Element&) {
    Show* show = _shows.of(session.name());
    if (!show || show->host != session.name() || show->started)
        return;
    // onArrival() and onRoomLeft() keep this state in line with the number of contestants present,
    // so no count is needed here.
    if (show->state != "READY_TO_START") {
        session.send(Element("fs.gt.fa").with("st", "Wait for more players to join!"));
        return;
    }
    show->started = true;
    session.send(Element("fs.gt.ok"));
    _rounds.beginRound(*show);
}

void FashionShow::chooseTheme(Session& session, const Element& request) {
    Show* show = _shows.of(session.name());
    if (!show || show->host != session.name() || show->state != "WAITING_FOR_THEME" || show->themes.empty())
        return;
    const int id = request.number("in1");
    const auto chosen = std::ranges::find(show->themes, id, [](const Element& theme) { return theme.number("id"); });
    // An id that was not offered falls back to the first theme. front() is valid because an empty
    // list has returned above.
    _rounds.themeChosen(*show, chosen == show->themes.end() ? show->themes.front() : *chosen);
}

void FashionShow::pose(Session& session, const Element& request) {
    Show* show = _shows.of(session.name());
    // Poses add up over requests, but each is clamped first: 500 adds 40 and -5 adds 0. Outside
    // the posing state, or from someone who is not playing, they count for nothing.
    if (show && show->state == "USERS_POSING" && _shows.isPlayingIn(*show, session.name()))
        show->scores[session.name()].poses += std::clamp(request.number("in1"), 0, BEST_POSE);
}

void FashionShow::openScriptedShow() {
    // Its cast plays one show at a time; while it runs, players can still host their own.
    if (std::ranges::any_of(_shows.all(), [](const auto& entry) { return entry.second.hostScripted; }))
        return;
    const Element& open = _settings.child("open");
    if (!_server.world().findAccount(open.attribute("host")))
        return;
    Show& show = _shows.open(open.attribute("host"), true);
    // The host leads the cast, so it is sent into the room ahead of the contestants.
    std::vector<std::string> cast{show.host};
    for (const std::string& name : open.words("contestants"))
        cast.push_back(name);
    bringScripted(show, cast);
}

// Puts the named players online and gives them places in the show. The cast of a scripted show
// enters at once, while guests of a player's show come one by one.
void FashionShow::bringScripted(Show& show, const std::vector<std::string>& names) {
    double delay = 0;
    for (const std::string& name : names) {
        Account* account = _server.world().findAccount(name);
        // A name that is already online is skipped, as is one without an account. Skipping comes
        // before the delay grows, so of three guests with the second one online, the others enter
        // after 2 and 4 seconds.
        if (!account || _server.findPlayer(name))
            continue;
        const auto player = _server.addPlayer(*account);
        // Both lists are filled before the player enters the room: isCast() goes by the first, and
        // onRoomJoined() adds a contestant that it does not find in the second.
        show.scripted.push_back(player);
        if (name != show.host)
            show.contestants.push_back(name);
        if (show.hostScripted) {
            player->joinRoom(show.room);
            continue;
        }
        delay += GUEST_SPACING;
        // The step holds a share of the player, so the pointer is still good when it is due.
        _shows.later(show, delay, [player](Show& guested) { player->joinRoom(guested.room); });
    }
}

// Only tells the client where to go. Its arrival is handled later, in onRoomJoined().
void FashionShow::sendOn(Session& session, const Show& show) {
    session.send(Element("rm.jn.ar").with("tr", show.room).with("swf", "").with("ds", "").withFlag("pl", false));
}

Element FashionShow::record(const Show& show) const {
    Element party("fsp");
    party.with("id", show.room).with("pr", 0).with("oc", static_cast<int>(_server.playersIn(show.room).size()));
    // The state goes to the client word for word, so renaming one changes the messages as well as
    // the comparisons here. "oc" counts those in the room, unlike in listParties().
    party.with("mx", MOST_PLAYERS).with("hst", show.host).with("sts", show.state);
    party.with("lv", _settings.number("level", 1));
    party.add(Element("ast").with("id", 1).with("tp", "STGE").with("nm", "studio"));
    party.add(Element("ast").with("id", 2).with("tp", "SOND").with("nm", "applause").with("url", APPLAUSE_PATH));
    for (const Session* player : _server.playersIn(show.room))
        party.add(player->toElement());
    return party;
}

void FashionShow::onRoomJoined(Session& session) {
    Show* show = _shows.in(session.room);
    if (!show)
        return;
    // Someone who walks in without having asked for a place becomes a contestant, unless the show
    // is already running. In that case the arrival is not announced and the player has no part in
    // the show.
    if (show->host != session.name() &&
        std::ranges::find(show->contestants, session.name()) == show->contestants.end()) {
        if (show->started)
            return;
        show->contestants.push_back(session.name());
    }
    onArrival(*show, session);
}

void FashionShow::onArrival(Show& show, Session& session) {
    Element update("fs.evt.usr.up");
    update.with("oc", static_cast<int>(_server.playersIn(show.room).size())).with("mx", MOST_PLAYERS);
    _shows.tell(show, update.wrap("usr", session.toElement()));
    // Counts the contestants playing, not the places taken, so guests still on their way do not
    // make the show ready.
    if (!show.started && show.state == "WAITING_FOR_MORE_USERS" &&
        static_cast<int>(_shows.playing(show).size()) >= FEWEST_CONTESTANTS)
        _shows.setState(show, "READY_TO_START");
}

void FashionShow::onWalked(Session& session, Spot from) {
    if (Show* show = _shows.in(session.room))
        _rounds.walked(*show, session, from, !isCast(*show, session));
}

void FashionShow::onRoomLeft(Session& session, const std::string& room) {
    Show* show = _shows.in(room);
    if (!show)
        return;
    const std::string name = session.name();
    // Comes before the search for listeners below, so the one leaving is not counted among them.
    show->listening.erase(name);
    show->walks.erase(name);
    if (name == show->host) {
        _shows.close(show->id, "The host has left the show.");
        return;
    }
    // Once the show has started, the name stays on the list although the player is gone.
    if (!show->started)
        std::erase(show->contestants, name);
    const bool anyoneListens = std::ranges::any_of(show->listening, [&](const std::string& listener) {
        const Session* other = _server.findPlayer(listener);
        return other && !other->isScripted() && other->room == show->room;
    });
    // A running show ends when no client that follows it is left in the room, since its scripted
    // players would be performing for nobody. One that has not started stays open.
    if (!anyoneListens && show->started) {
        _shows.close(show->id, {});
        return;
    }
    Element update("fs.evt.usr.up");
    update.with("oc", static_cast<int>(_server.playersIn(room).size())).with("mx", MOST_PLAYERS);
    _shows.tell(*show, update.wrap("usr", session.toElement()));
    // The reverse of onArrival(): when one of two contestants leaves, 1 < 2 sends the show back to
    // waiting, and start() refuses until another arrives.
    if (!show->started && show->state == "READY_TO_START" &&
        static_cast<int>(_shows.playing(*show).size()) < FEWEST_CONTESTANTS)
        _shows.setState(*show, "WAITING_FOR_MORE_USERS");
}

std::optional<Spot> FashionShow::arrivalIn(const RoomInfo& room, const Session& session) {
    const Show* show = _shows.in(room.name);
    if (!show)
        return std::nullopt;
    return _rounds.arrival(*show, session, !isCast(*show, session));
}

void FashionShow::onSessionEnded(Session& session) {
    // The room has been left by now; what remains is a place taken in a show that was never reached.
    Show* show = _shows.of(session.name());
    // A started show keeps its list as it is, just as onRoomLeft() does.
    if (!show || show->started)
        return;
    if (show->host == session.name())
        _shows.close(show->id, {});
    else
        std::erase(show->contestants, session.name());
}

} // namespace vesko::devserver
