#include "devserver/features/FashionShow.h"

#include "devserver/Server.h"

#include <algorithm>

namespace vesko::devserver {

namespace {

/// The show's own sound, which the client fetches from the content server.
constexpr const char* APPLAUSE_PATH = "/r1/resource/game/fashionshow/applause.mp3";

constexpr std::string_view SHOW_ROOM = "Raz Uruvo Vodider Iviv ";
constexpr int ARRIVAL_X = 512;
constexpr int ARRIVAL_Y = 580;
constexpr int MOST_PLAYERS = 8;
/// A show can start with this many contestants in its room.
constexpr int FEWEST_CONTESTANTS = 2;
constexpr int FINAL_ROUND = 3;
/// The contestants of a round before the final; the lowest of a round is out when more than this are left.
constexpr int FINALISTS = 2;
constexpr int WINNERS_SHOWN = 3;
constexpr int BEST_POSE = 40;
/// Where the client asks for poses: the front of the stage.
constexpr int FLOOR_LEFT = 218;
constexpr int FLOOR_RIGHT = 842;
constexpr int FLOOR_TOP = 550;
constexpr int FLOOR_BOTTOM = 610;

// The phases, in seconds.
constexpr double GUEST_SPACING = 2;
constexpr double SCRIPTED_START = 6;
constexpr double SCRIPTED_CHOICE = 4;
constexpr int THEME_SECONDS = 15;
/// The client types the theme out before anybody dresses.
constexpr double THEME_SHOWN = 3;
constexpr double MODELS_SHOWN = 6;
constexpr int DRESS_UP_SECONDS = 30;
/// The client counts each player's own score up and lights its stars before the board takes the screen.
constexpr double OWN_SCORE_SHOWN = 6;
constexpr int SCORE_SECONDS = 5;
constexpr int POSING_SECONDS = 40;
constexpr int POSES = 4;
constexpr double FIRST_POSE = 1;
/// A pose takes some 7.6 s from its start to its failure.
constexpr double POSE_SPACING = 9;
constexpr double JUDGING = 2;
/// The client names a winner every 4 s.
constexpr double WINNER_SPACING = 4;
constexpr double AFTER_WINNERS = 6;
constexpr double STANDINGS_DELAY = 2;
constexpr double GAME_END_DELAY = 4;
/// The client shows the standings 15 s after the final winners.
constexpr double FAREWELL = 25;

std::string partyType(const Element& request) {
    return request.attribute("as1", "fashion-show-studio-party");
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
    if (Show* show = showOf(session.name()); show && !show->started && session.room != show->room) {
        reply.with("nm", show->room).withFlag("ih", show->host == session.name());
        std::erase(show->contestants, session.name());
        if (show->host == session.name())
            close(show->id, "The host has left.");
    }
    session.send(reply);
}

void FashionShow::listParties(Session& session, const Element&) {
    openScriptedShow();
    std::vector<Element> parties;
    for (const auto& [id, show] : _shows) {
        if (show.started)
            continue;
        Element party("prt");
        party.with("nm", show.room).with("pr", 0).with("oc", static_cast<int>(show.contestants.size()) + 1);
        party.with("mx", MOST_PLAYERS).with("id", id).with("rn", show.room).with("lv", _settings.number("level", 1));
        parties.push_back(party.add(userOf(show.host)));
    }
    session.send(Element("pr.ls.ok").wrap("prt", std::move(parties)));
}

void FashionShow::create(Session& session, const Element& request) {
    const std::string type = request.attribute("ne1");
    if (const Show* hosted = showOf(session.name()); hosted && hosted->host == session.name()) {
        session.send(Element("pr.cr.ae").with("typ", type));
        return;
    }
    Show& show = openShow(session.name(), false);
    session.send(Element("pr.cr.ok").with("nm", show.room).withFlag("ih", true));
    sendOn(session, show);
}

void FashionShow::joinShow(Session& session, const Element& request) {
    Show* show = showById(request.number("in1"));
    if (!show) {
        session.send(Element("pr.jn.rm.fa").with("re", "That show is over."));
        return;
    }
    if (show->started || static_cast<int>(show->contestants.size()) + 1 >= MOST_PLAYERS) {
        session.send(Element("pr.jn.as"));
        return;
    }
    if (std::ranges::find(show->contestants, session.name()) == show->contestants.end())
        show->contestants.push_back(session.name());
    session.send(Element("pr.jn.rm.ok").with("nm", show->room).withFlag("ih", false));
    sendOn(session, *show);
}

void FashionShow::checkLevel(Session& session, const Element&) {
    const auto level = _levels.find(session.name());
    session.send(
        Element("fs.chk.mylvl.ok").with("lvl", level == _levels.end() ? _settings.number("level", 1) : level->second));
}

void FashionShow::updateLevel(Session& session, const Element&) {
    _levels.try_emplace(session.name(), _settings.number("level", 1));
    session.send(Element("fs.upt.mylvl.ok"));
}

void FashionShow::sendRecord(Session& session, const Element& request) {
    Show* show = showIn(request.attribute("rn"));
    if (!show || session.room != show->room)
        return;
    const bool first = show->listening.insert(session.name()).second;
    session.send(Element("fs.gt.cfs").wrap("fsp", record(*show)));
    if (!first)
        return;

    if (show->host == session.name() && !show->hostScripted) {
        std::vector<std::string> guests = _settings.child("guests").words("contestants");
        bringScripted(*show, guests);
    } else if (show->hostScripted && show->state == "READY_TO_START") {
        later(*show, SCRIPTED_START, [this](Show& open) {
            if (!open.started && open.state == "READY_TO_START") {
                open.started = true;
                beginRound(open);
            }
        });
    }
}

void FashionShow::start(Session& session, const Element&) {
    Show* show = showOf(session.name());
    if (!show || show->host != session.name() || show->started)
        return;
    if (show->state != "READY_TO_START") {
        session.send(Element("fs.gt.fa").with("st", "Wait for more players to join!"));
        return;
    }
    show->started = true;
    session.send(Element("fs.gt.ok"));
    beginRound(*show);
}

void FashionShow::chooseTheme(Session& session, const Element& request) {
    Show* show = showOf(session.name());
    if (!show || show->host != session.name() || show->state != "WAITING_FOR_THEME" || show->themes.empty())
        return;
    const int id = request.number("in1");
    const auto chosen = std::ranges::find(show->themes, id, [](const Element& theme) { return theme.number("id"); });
    themeChosen(*show, chosen == show->themes.end() ? show->themes.front() : *chosen);
}

void FashionShow::pose(Session& session, const Element& request) {
    Show* show = showOf(session.name());
    if (show && show->state == "USERS_POSING" && isPlayingIn(*show, session.name()))
        show->scores[session.name()].poses += std::clamp(request.number("in1"), 0, BEST_POSE);
}

FashionShow::Show& FashionShow::openShow(const std::string& host, bool scripted) {
    const int id = ++_lastId;
    Show& show = _shows[id];
    show.id = id;
    show.room = std::string(SHOW_ROOM) + std::to_string(id);
    show.host = host;
    show.hostScripted = scripted;
    _server.world().rooms[show.room] = RoomInfo{show.room, ARRIVAL_X, ARRIVAL_Y};
    return show;
}

void FashionShow::openScriptedShow() {
    // Its cast plays one show at a time; while it runs, players can still host their own.
    if (std::ranges::any_of(_shows, [](const auto& entry) { return entry.second.hostScripted; }))
        return;
    const Element& open = _settings.child("open");
    if (!_server.world().findAccount(open.attribute("host")))
        return;
    Show& show = openShow(open.attribute("host"), true);
    std::vector<std::string> cast{show.host};
    for (const std::string& name : open.words("contestants"))
        cast.push_back(name);
    bringScripted(show, cast);
}

void FashionShow::bringScripted(Show& show, const std::vector<std::string>& names) {
    double delay = 0;
    for (const std::string& name : names) {
        Account* account = _server.world().findAccount(name);
        if (!account || _server.findPlayer(name))
            continue;
        const auto player = _server.addPlayer(*account);
        show.scripted.push_back(player);
        if (name != show.host)
            show.contestants.push_back(name);
        if (show.hostScripted) {
            player->joinRoom(show.room);
            continue;
        }
        delay += GUEST_SPACING;
        later(show, delay, [player](Show& guested) { player->joinRoom(guested.room); });
    }
}

void FashionShow::sendOn(Session& session, const Show& show) {
    session.send(Element("rm.jn.ar").with("tr", show.room).with("swf", "").with("ds", "").withFlag("pl", false));
}

FashionShow::Show* FashionShow::showOf(std::string_view player) {
    for (auto& [id, show] : _shows) {
        if (show.host == player || std::ranges::find(show.contestants, player) != show.contestants.end())
            return &show;
    }
    return nullptr;
}

FashionShow::Show* FashionShow::showIn(std::string_view room) {
    for (auto& [id, show] : _shows) {
        if (show.room == room)
            return &show;
    }
    return nullptr;
}

FashionShow::Show* FashionShow::showById(int id) {
    const auto found = _shows.find(id);
    return found == _shows.end() ? nullptr : &found->second;
}

bool FashionShow::isPlayingIn(const Show& show, std::string_view player) const {
    const Session* session = _server.findPlayer(player);
    return session && session->room == show.room && !show.eliminated.contains(std::string(player)) &&
           std::ranges::find(show.contestants, player) != show.contestants.end();
}

std::vector<std::string> FashionShow::playing(const Show& show) const {
    std::vector<std::string> names;
    for (const std::string& name : show.contestants) {
        if (isPlayingIn(show, name))
            names.push_back(name);
    }
    return names;
}

Element FashionShow::record(const Show& show) const {
    Element party("fsp");
    party.with("id", show.room).with("pr", 0).with("oc", static_cast<int>(_server.playersIn(show.room).size()));
    party.with("mx", MOST_PLAYERS).with("hst", show.host).with("sts", show.state);
    party.with("lv", _settings.number("level", 1));
    party.add(Element("ast").with("id", 1).with("tp", "STGE").with("nm", "studio"));
    party.add(Element("ast").with("id", 2).with("tp", "SOND").with("nm", "applause").with("url", APPLAUSE_PATH));
    for (const Session* player : _server.playersIn(show.room))
        party.add(player->toElement());
    return party;
}

Element FashionShow::userOf(std::string_view name) const {
    if (const Session* session = _server.findPlayer(name))
        return session->toElement();
    if (const Account* account = _server.world().findAccount(name))
        return account->toElement();
    return Element("usr").with("id", name);
}

void FashionShow::tell(const Show& show, const Element& message) const {
    for (const std::string& name : show.listening)
        tellOne(show, name, message);
}

void FashionShow::tellOne(const Show& show, std::string_view player, const Element& message) const {
    Session* session = _server.findPlayer(player);
    if (session && session->room == show.room && show.listening.contains(std::string(player)))
        session->send(message);
}

void FashionShow::setState(Show& show, std::string state) {
    show.state = std::move(state);
    tell(show, Element("fs.gm.sts").with("st", show.state));
}

void FashionShow::onRoomJoined(Session& session) {
    Show* show = showIn(session.room);
    if (!show)
        return;
    if (show->host != session.name() &&
        std::ranges::find(show->contestants, session.name()) == show->contestants.end()) {
        if (show->started)
            return;
        show->contestants.push_back(session.name());
    }
    onArrival(*show, session);
}

void FashionShow::onArrival(Show& show, Session& session) {
    // Scripted contestants spread out over the stage, where a player would have walked.
    if (session.isScripted() && session.name() != show.host) {
        for (const auto& player : show.scripted) {
            if (player.get() == &session)
                player->walkTo(_server.random(FLOOR_LEFT, FLOOR_RIGHT), _server.random(FLOOR_TOP, FLOOR_BOTTOM));
        }
    }
    Element update("fs.evt.usr.up");
    update.with("oc", static_cast<int>(_server.playersIn(show.room).size())).with("mx", MOST_PLAYERS);
    tell(show, update.wrap("usr", session.toElement()));
    if (!show.started && show.state == "WAITING_FOR_MORE_USERS" &&
        static_cast<int>(playing(show).size()) >= FEWEST_CONTESTANTS)
        setState(show, "READY_TO_START");
}

void FashionShow::onRoomLeft(Session& session, const std::string& room) {
    Show* show = showIn(room);
    if (!show)
        return;
    const std::string name = session.name();
    show->listening.erase(name);
    if (name == show->host) {
        close(show->id, "The host has left the show.");
        return;
    }
    if (!show->started)
        std::erase(show->contestants, name);
    const bool anyoneListens = std::ranges::any_of(show->listening, [&](const std::string& listener) {
        const Session* other = _server.findPlayer(listener);
        return other && !other->isScripted() && other->room == show->room;
    });
    if (!anyoneListens && show->started) {
        close(show->id, {});
        return;
    }
    Element update("fs.evt.usr.up");
    update.with("oc", static_cast<int>(_server.playersIn(room).size())).with("mx", MOST_PLAYERS);
    tell(*show, update.wrap("usr", session.toElement()));
    if (!show->started && show->state == "READY_TO_START" &&
        static_cast<int>(playing(*show).size()) < FEWEST_CONTESTANTS)
        setState(*show, "WAITING_FOR_MORE_USERS");
}

void FashionShow::onSessionEnded(Session& session) {
    // The room has been left by now; what remains is a place taken in a show that was never reached.
    Show* show = showOf(session.name());
    if (!show || show->started)
        return;
    if (show->host == session.name())
        close(show->id, {});
    else
        std::erase(show->contestants, session.name());
}

void FashionShow::beginRound(Show& show) {
    ++show.round;
    ++show.phase;
    show.scores.clear();
    if (show.round < FINAL_ROUND) {
        setState(show, "WAITING_FOR_THEME");
        offerThemes(show);
        return;
    }
    setState(show, "WAITING_FOR_FINAL_THEME");
    std::vector<Element> models;
    for (const std::string& name : _settings.child("models").words("accounts"))
        models.push_back(userOf(name));
    later(show, GUEST_SPACING, [this, models](Show& final) {
        tell(final, Element("fs.mbt").wrap("ml", models));
        final.state = "USERS_POSING";
        later(final, MODELS_SHOWN, [this](Show& dressing) { dressUp(dressing); });
    });
}

void FashionShow::offerThemes(Show& show) {
    // Round 2 offers pairs of themes, whose names the client splits at "/".
    const std::string kind = show.round == 1 ? "theme" : "pair";
    show.themes.clear();
    for (const Element& row : _settings.children()) {
        if (row.tag() != kind)
            continue;
        Element theme("tme");
        theme.with("id", row.number("id")).with("nme", row.attribute("name")).with("bc", 0).with("gc", 0);
        theme.with("ia", "3")
            .with("df", row.attribute("difficulty", "Medium"))
            .with("desc", row.attribute("description"));
        theme.with("thc", kind == "pair" ? 2 : 1).with("dfid", row.number("difficultyId", 2));
        show.themes.push_back(theme);
    }
    if (show.themes.empty())
        show.themes.push_back(Element("tme").with("id", 1).with("nme", "party time").with("thc", 1));

    tellOne(show, show.host, Element("fs.evt.thm.sl").wrap("thm", show.themes));
    countDown(show.id, "WAITING_FOR_THEME", THEME_SECONDS,
              [this](Show& waited) { themeChosen(waited, waited.themes.front()); });
    if (show.hostScripted) {
        later(show, SCRIPTED_CHOICE, [this](Show& choosing) {
            const int last = static_cast<int>(choosing.themes.size()) - 1;
            themeChosen(choosing, choosing.themes[_server.random(0, last)]);
        });
    }
}

void FashionShow::themeChosen(Show& show, const Element& theme) {
    ++show.phase;
    show.state = "USERS_POSING";
    tell(show, Element("fs.thm.sl.ok").wrap("tm", theme));
    later(show, THEME_SHOWN, [this](Show& dressing) { dressUp(dressing); });
}

void FashionShow::dressUp(Show& show) {
    countDown(show.id, "WAITING_FOR_EVERYONE_TO_DRESSUP", DRESS_UP_SECONDS, [this](Show& dressed) {
        tell(dressed, Element("fs.dot"));
        scoreThemes(dressed);
    });
}

void FashionShow::scoreThemes(Show& show) {
    for (const std::string& name : playing(show)) {
        Score& score = show.scores[name];
        score.theme = _server.random(40, 70);
        score.originality = _server.random(5, 20);
        score.rarity = _server.random(0, 10);
        score.multiTheme = show.round == 2 ? _server.random(5, 15) : 0;
        score.total = score.theme + score.originality + score.rarity + score.multiTheme;
        score.stars = std::clamp(score.total / 15, 1, 6);
        tellOne(show, name, Element("fs.th.sc").wrap("fss", scoreElement(name, score, 0)));
    }
    tellBoard(show, false);
    later(show, OWN_SCORE_SHOWN, [this](Show& scored) {
        tell(scored, Element("fs.dut").with("dl", SCORE_SECONDS));
        countDown(scored.id, "DISPLAYING_ALL_USER_THEME_SCORE_LIST", SCORE_SECONDS,
                  [this](Show& shown) { posePhase(shown); });
    });
}

void FashionShow::posePhase(Show& show) {
    show.state = "USERS_POSING";
    tell(show, Element("fs.spp").with("dl", 0));
    for (int pose = 0; pose < POSES; ++pose) {
        later(show, FIRST_POSE + pose * POSE_SPACING, [this, pose](Show& posing) {
            tell(posing, Element("fs.nw").with("pc", pose + 1));
            scriptedPoses(posing);
        });
    }
    countDown(show.id, "USERS_POSING", POSING_SECONDS, [this](Show& posed) {
        posed.state = "WAITING_FOR_JUDGE";
        later(posed, JUDGING, [this](Show& judged) { judgeRound(judged); });
    });
}

void FashionShow::scriptedPoses(Show& show) {
    for (const auto& player : show.scripted) {
        const std::string name = player->name();
        if (name == show.host || !isPlayingIn(show, name))
            continue;
        player->walkTo(_server.random(FLOOR_LEFT, FLOOR_RIGHT), _server.random(FLOOR_TOP, FLOOR_BOTTOM));
        later(show, _server.random(3, 6), [this, player, name](Show& posing) {
            player->emote(_server.random(0, 3));
            posing.scores[name].poses += _server.random(5, 25);
        });
    }
}

void FashionShow::judgeRound(Show& show) {
    for (const std::string& name : playing(show)) {
        Score& score = show.scores[name];
        score.total = score.theme + score.originality + score.rarity + score.multiTheme + score.poses;
        show.totals[name] += score.total;
    }
    tellBoard(show, true);

    const std::vector<std::string> order = ranked(show, show.round == FINAL_ROUND);
    std::vector<Element> winners;
    for (const std::string& name : order) {
        if (static_cast<int>(winners.size()) == WINNERS_SHOWN)
            break;
        Score shown = show.scores[name];
        if (show.round == FINAL_ROUND)
            shown.total = show.totals[name];
        winners.push_back(scoreElement(name, shown, static_cast<int>(winners.size())));
    }
    const int named = static_cast<int>(winners.size());
    tell(show,
         Element("fs.wsl").with("del", static_cast<int>(WINNER_SPACING)).with("rnd", show.round).wrap("fss", winners));

    if (show.round == FINAL_ROUND) {
        endShow(show);
        return;
    }
    std::vector<Element> out;
    if (static_cast<int>(order.size()) > FINALISTS) {
        show.eliminated.insert(order.back());
        out.push_back(userOf(order.back()));
    }
    tell(show, Element("fs.tl.ul").wrap("usr", std::move(out)));
    later(show, named * WINNER_SPACING + AFTER_WINNERS, [this](Show& next) { beginRound(next); });
}

void FashionShow::tellBoard(Show& show, bool roundCounted) {
    std::vector<std::pair<std::string, int>> lines;
    for (const std::string& name : playing(show))
        lines.emplace_back(name, show.totals[name] + (roundCounted ? 0 : show.scores[name].total));
    std::ranges::stable_sort(lines, std::greater(), &std::pair<std::string, int>::second);
    std::vector<Element> board;
    for (const auto& [name, points] : lines) {
        Score shown = show.scores[name];
        shown.total = points;
        board.push_back(scoreElement(name, shown, static_cast<int>(board.size())));
    }
    tell(show, Element("fs.ucl").with("uu", "").wrap("fss", std::move(board)));
}

void FashionShow::endShow(Show& show) {
    later(show, STANDINGS_DELAY, [this](Show& ending) {
        // The finalists first, then those who were out, each with the points of the rounds they played.
        std::vector<std::string> order = ranked(ending, true);
        for (const std::string& name : ending.contestants) {
            if (ending.eliminated.contains(name) && ending.totals.contains(name))
                order.push_back(name);
        }
        std::vector<Element> standings;
        for (const std::string& name : order) {
            const int total = ending.totals[name];
            Element line("fts");
            line.with("tsc", total).with("un", name).with("stre", total / 10).with("mpe", total / 20).with("bs", 0);
            line.with("ps", static_cast<int>(standings.size())).with("bse", total).with("rbn", 0).with("tps", 0);
            standings.push_back(line);
        }
        Element judge("jpt");
        judge.with("ser", 25).with("jpe", 10).with("un", ending.host).withFlag("le", false);
        tell(ending, Element("fs.fs.ls.ok").wrap("jpts", judge).wrap("fss", std::move(standings)));
        later(ending, GAME_END_DELAY, [this](Show& ended) {
            setState(ended, "GAME_ENDED");
            later(ended, FAREWELL, [this](Show& over) {
                tell(over, Element("fs.go").with("re", "Thank you for coming to the show!"));
                close(over.id, {});
            });
        });
    });
}

void FashionShow::close(int id, const std::string& reason) {
    const auto found = _shows.find(id);
    if (found == _shows.end())
        return;
    Show show = std::move(found->second);
    _shows.erase(found);
    if (!reason.empty()) {
        const Element over = Element("fs.go").with("re", reason);
        for (const std::string& name : show.listening)
            tellOne(show, name, over);
    }
    // Logged out, they leave the room as every player does whose connection ends.
    for (const auto& player : show.scripted)
        player->close();
}

void FashionShow::countDown(int id, std::string phaseState, int count, std::function<void(Show&)> then) {
    Show* show = showById(id);
    if (!show)
        return;
    for (int tick = 0; tick <= count; ++tick) {
        later(*show, tick, [this, phaseState, count, tick, then](Show& counting) {
            Element timer("fs.ev.rt");
            tell(counting, timer.with("st", phaseState).with("cnt", count - tick).with("tc", count));
            if (tick == count)
                then(counting);
        });
    }
}

void FashionShow::later(const Show& show, double seconds, std::function<void(Show&)> step) {
    _server.after(seconds, [this, id = show.id, phase = show.phase, step = std::move(step)] {
        Show* current = showById(id);
        if (current && current->phase == phase)
            step(*current);
    });
}

Element FashionShow::scoreElement(const std::string& name, const Score& score, int place) const {
    Element line("fss");
    line.with("ts", score.theme).with("os", score.originality).with("tsc", score.total).with("un", name);
    line.with("stre", score.total / 10).with("mpe", score.total / 20).with("sr", score.stars).with("bs", score.poses);
    line.with("ps", place).with("bse", score.theme).with("mtb", score.multiTheme).with("rsc", score.rarity);
    return line.with("pbs", 0);
}

std::vector<std::string> FashionShow::ranked(const Show& show, bool byTotals) const {
    std::vector<std::string> names = playing(show);
    const auto points = [&](const std::string& name) {
        if (byTotals) {
            const auto total = show.totals.find(name);
            return total == show.totals.end() ? 0 : total->second;
        }
        const auto score = show.scores.find(name);
        return score == show.scores.end() ? 0 : score->second.total;
    };
    std::ranges::stable_sort(names, std::greater(), points);
    return names;
}

} // namespace vesko::devserver
