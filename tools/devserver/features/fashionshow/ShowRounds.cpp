#include "devserver/features/fashionshow/ShowRounds.h"

#include "devserver/RoomFloor.h"
#include "devserver/ScriptedPlayer.h"
#include "devserver/Server.h"
#include "devserver/features/fashionshow/Lineup.h"
#include "devserver/features/fashionshow/OpenShows.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace vesko::devserver {

namespace {

constexpr int FINAL_ROUND = 3;
/// The contestants of a round before the final; the lowest of a round is out when more than this are left.
constexpr int FINALISTS = 2;
constexpr int WINNERS_SHOWN = 3;
/// The front of the runway, where the client asks for poses. Whoever stands there hides no name of those at the back of
/// the lounge, where those who are out stand.
constexpr FloorArea RUNWAY{218, 580, 842, 610};
constexpr FloorArea LOUNGE{340, 410, 675, 410};
/// The column of the runway where a client stands on arrival, at the depths where it keeps its own place once it sets
/// the stage.
constexpr FloorArea ARRIVALS{500, 530, 500, 630};
/// Where a client keeps the host, and its own place when it hosts: it arrives in the arrivals' column too.
constexpr Spot PLATFORM{ARRIVALS.left, 325};
constexpr Spot ENTRY{ARRIVALS.left, RUNWAY.top};
/// The depth of the runway's places, one beside the other.
constexpr int PLACES_Y = (RUNWAY.top + RUNWAY.bottom) / 2;
/// As many as the host's theme panel has buttons: ten, and five for the pairs of round 2.
constexpr std::size_t THEMES_OFFERED = 10;
constexpr std::size_t PAIRS_OFFERED = 5;

// The phases, in seconds.
constexpr double SCRIPTED_CHOICE = 4;
constexpr int THEME_SECONDS = 15;
/// The client types the theme out before anybody dresses.
constexpr double THEME_SHOWN = 3;
/// The final's models are called a moment after its theme is announced.
constexpr double MODELS_CALLED = 2;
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
/// A contestant earns a star for so many points of the whole show.
constexpr int POINTS_A_STAR = 10;
/// What the host earns for judging a show to its end.
constexpr int JUDGE_STARS = 25;
constexpr int JUDGE_POINTS = 10;
/// The client shows the standings 15 s after the final winners.
constexpr double FAREWELL = 25;

} // namespace

RoomInfo ShowRounds::stage(const std::string& room) {
    return RoomInfo{room, ENTRY.x, ENTRY.y, {ARRIVALS, RUNWAY}};
}

std::vector<FloorArea> ShowRounds::places() {
    return {{PLATFORM.x, PLATFORM.y, PLATFORM.x, PLATFORM.y}, LOUNGE, ARRIVALS, RUNWAY};
}

void ShowRounds::rank(std::vector<Standing>& standings) {
    const auto standing = [](const Standing& line) { return std::pair{line.lastRound, line.points}; };
    std::ranges::stable_sort(standings, std::greater(), standing);
    for (std::size_t index = 1; index < standings.size(); ++index) {
        const Standing& before = standings[index - 1];
        standings[index].place = before.place + (standing(before) == standing(standings[index]) ? 0 : 1);
    }
}

Spot ShowRounds::arrival(const Show& show, const Session& player, bool client) const {
    if (player.name() == show.host)
        return PLATFORM;
    const std::vector<Spot> others = _server.spotsIn(show.room, &player);
    const RoomInfo room = stage(show.room);
    if (client)
        return RoomFloor(room).arrival(others, false);
    // The outermost places first, so that a client who steps aside from the column crosses nobody.
    const std::vector<Spot> places = freePlaces(others);
    return places.empty() ? RoomFloor(room).arrival(others, true) : places.back();
}

std::vector<Spot> ShowRounds::freePlaces(const std::vector<Spot>& others) {
    std::vector<Spot> places;
    for (int away = RoomFloor::SPACING_X; ENTRY.x - away >= RUNWAY.left || ENTRY.x + away <= RUNWAY.right;
         away += RoomFloor::SPACING_X) {
        for (const int x : {ENTRY.x - away, ENTRY.x + away}) {
            const Spot place{x, PLACES_Y};
            const bool free =
                std::ranges::all_of(others, [place](Spot other) { return RoomFloor::apart(place, other); });
            if (x >= RUNWAY.left && x <= RUNWAY.right && free)
                places.push_back(place);
        }
    }
    return places;
}

void ShowRounds::stepAside(Show& show, Session& client) {
    const std::vector<Spot> places = freePlaces(_server.spotsIn(show.room, &client));
    if (!places.empty())
        _server.walk(client, places.front());
}

void ShowRounds::beginRound(Show& show) {
    ++show.round;
    ++show.phase;
    show.scores.clear();
    if (show.round < FINAL_ROUND) {
        _shows.setState(show, "WAITING_FOR_THEME");
        offerThemes(show);
        return;
    }
    _shows.setState(show, "WAITING_FOR_FINAL_THEME");
    std::vector<Element> models;
    for (const std::string& name : _settings.child("models").words("accounts"))
        models.push_back(_shows.userOf(name));
    _shows.later(show, MODELS_CALLED, [this, models](Show& final) {
        _shows.tell(final, Element("fs.mbt").wrap("ml", models));
        final.state = "USERS_POSING";
        _shows.later(final, MODELS_SHOWN, [this](Show& dressing) { dressUp(dressing); });
    });
}

void ShowRounds::offerThemes(Show& show) {
    // Round 2 offers pairs of themes, whose names the client splits at "/".
    const std::string kind = show.round == 1 ? "theme" : "pair";
    const std::size_t offered = show.round == 1 ? THEMES_OFFERED : PAIRS_OFFERED;
    show.themes.clear();
    for (const Element& row : _settings.children()) {
        if (row.tag() != kind || show.themes.size() == offered)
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

    _shows.tellOne(show, show.host, Element("fs.evt.thm.sl").wrap("thm", show.themes));
    _shows.countDown(show.id, "WAITING_FOR_THEME", THEME_SECONDS,
                     [this](Show& waited) { themeChosen(waited, waited.themes.front()); });
    if (show.hostScripted) {
        _shows.later(show, SCRIPTED_CHOICE, [this](Show& choosing) {
            const int last = static_cast<int>(choosing.themes.size()) - 1;
            themeChosen(choosing, choosing.themes[_server.random(0, last)]);
        });
    }
}

void ShowRounds::themeChosen(Show& show, const Element& theme) {
    ++show.phase;
    show.state = "USERS_POSING";
    _shows.tell(show, Element("fs.thm.sl.ok").wrap("tm", theme));
    _shows.later(show, THEME_SHOWN, [this](Show& dressing) { dressUp(dressing); });
}

void ShowRounds::dressUp(Show& show) {
    _shows.countDown(show.id, "WAITING_FOR_EVERYONE_TO_DRESSUP", DRESS_UP_SECONDS, [this](Show& dressed) {
        _shows.tell(dressed, Element("fs.dot"));
        scoreThemes(dressed);
    });
}

void ShowRounds::scoreThemes(Show& show) {
    for (const std::string& name : _shows.playing(show)) {
        Show::Score& score = show.scores[name];
        score.theme = _server.random(40, 70);
        score.originality = _server.random(5, 20);
        score.rarity = _server.random(0, 10);
        score.multiTheme = show.round == 2 ? _server.random(5, 15) : 0;
        score.total = score.theme + score.originality + score.rarity + score.multiTheme;
        score.stars = std::clamp(score.total / 15, 1, 6);
        _shows.tellOne(show, name, Element("fs.th.sc").wrap("fss", scoreElement(name, score, 0)));
    }
    tellBoard(show, false);
    _shows.later(show, OWN_SCORE_SHOWN, [this](Show& scored) {
        _shows.tell(scored, Element("fs.dut").with("dl", SCORE_SECONDS));
        _shows.countDown(scored.id, "DISPLAYING_ALL_USER_THEME_SCORE_LIST", SCORE_SECONDS,
                         [this](Show& shown) { posePhase(shown); });
    });
}

void ShowRounds::posePhase(Show& show) {
    show.state = "USERS_POSING";
    _shows.tell(show, Element("fs.spp").with("dl", 0));
    for (int pose = 0; pose < POSES; ++pose) {
        _shows.later(show, FIRST_POSE + pose * POSE_SPACING, [this, pose](Show& posing) {
            _shows.tell(posing, Element("fs.nw").with("pc", pose + 1));
            scriptedPoses(posing);
        });
    }
    _shows.countDown(show.id, "USERS_POSING", POSING_SECONDS, [this](Show& posed) {
        posed.state = "WAITING_FOR_JUDGE";
        _shows.later(posed, JUDGING, [this](Show& judged) { judgeRound(judged); });
    });
}

void ShowRounds::scriptedPoses(Show& show) {
    walkOntoStage(show);
    for (const auto& player : show.scripted) {
        const std::string name = player->name();
        if (name == show.host || !_shows.isPlayingIn(show, name))
            continue;
        _shows.later(show, _server.random(3, 6), [this, player, name](Show& posing) {
            player->emote(_server.random(0, 3));
            posing.scores[name].poses += _server.random(5, 25);
        });
    }
}

void ShowRounds::judgeRound(Show& show) {
    for (const std::string& name : _shows.playing(show)) {
        Show::Score& score = show.scores[name];
        score.total = score.theme + score.originality + score.rarity + score.multiTheme + score.poses;
        show.totals[name] += score.total;
    }
    tellBoard(show, true);

    std::vector<Element> winners;
    if (show.round == FINAL_ROUND) {
        // The final names those placed first alone; the standings tell the rest.
        for (const Standing& line : standings(show)) {
            if (line.place > 0 || line.lastRound < FINAL_ROUND)
                break;
            Show::Score shown = show.scores[line.name];
            shown.total = line.points;
            winners.push_back(scoreElement(line.name, shown, 0));
        }
        tellWinners(show, std::move(winners));
        endShow(show);
        return;
    }

    std::vector<std::string> order = ranked(show);
    // The lowest of a round before the final goes out while more than two are left, and is no winner of it.
    std::vector<Element> out;
    std::string goes;
    if (static_cast<int>(order.size()) > FINALISTS) {
        goes = order.back();
        show.eliminated.emplace(goes, show.round);
        out.push_back(_shows.userOf(goes));
        order.pop_back();
    }
    for (const std::string& name : order) {
        if (static_cast<int>(winners.size()) == WINNERS_SHOWN)
            break;
        winners.push_back(scoreElement(name, show.scores[name], static_cast<int>(winners.size())));
    }
    const int named = static_cast<int>(winners.size());
    tellWinners(show, std::move(winners));
    _shows.tell(show, Element("fs.tl.ul").wrap("usr", std::move(out)));
    // The clients have put the player somewhere in the lounge; all of them are told one spot, clear of the others.
    if (Session* leaving = goes.empty() ? nullptr : _server.findPlayer(goes)) {
        walkWithin(show, *leaving, LOUNGE);
        // Where in the lounge each client put the player first, nobody knows: only that it is bound there.
        show.walks.insert_or_assign(goes, Walk{{leaving->x, leaving->y}, {leaving->x, leaving->y}, _server.now()});
    }
    _shows.later(show, named * WINNER_SPACING + AFTER_WINNERS, [this](Show& next) { beginRound(next); });
}

void ShowRounds::tellBoard(Show& show, bool roundCounted) {
    std::vector<std::pair<std::string, int>> lines;
    for (const std::string& name : _shows.playing(show))
        lines.emplace_back(name, show.totals[name] + (roundCounted ? 0 : show.scores[name].total));
    std::ranges::stable_sort(lines, std::greater(), &std::pair<std::string, int>::second);
    std::vector<Element> board;
    for (const auto& [name, points] : lines) {
        Show::Score shown = show.scores[name];
        shown.total = points;
        board.push_back(scoreElement(name, shown, static_cast<int>(board.size())));
    }
    _shows.tell(show, Element("fs.ucl").with("uu", "").wrap("fss", std::move(board)));
}

void ShowRounds::endShow(Show& show) {
    _shows.later(show, STANDINGS_DELAY, [this](Show& ending) {
        // What the standings announce is given: each contestant's stars, and the host's.
        std::vector<Element> lines;
        for (const Standing& standing : standings(ending)) {
            const int total = standing.points;
            const int stars = total / POINTS_A_STAR;
            credit(standing.name, stars);
            Element line("fts");
            line.with("tsc", total).with("un", standing.name).with("stre", stars).with("mpe", total / 20);
            line.with("bs", 0).with("ps", standing.place).with("bse", total).with("rbn", 0).with("tps", 0);
            lines.push_back(line);
        }
        credit(ending.host, JUDGE_STARS);
        Element judge("jpt");
        judge.with("ser", JUDGE_STARS).with("jpe", JUDGE_POINTS).with("un", ending.host).withFlag("le", false);
        _shows.tell(ending, Element("fs.fs.ls.ok").wrap("jpts", judge).wrap("fss", std::move(lines)));
        _shows.later(ending, GAME_END_DELAY, [this](Show& ended) {
            _shows.setState(ended, "GAME_ENDED");
            _shows.later(ended, FAREWELL, [this](Show& over) {
                _shows.tell(over, Element("fs.go").with("re", "Thank you for coming to the show!"));
                _shows.close(over.id, {});
            });
        });
    });
}

void ShowRounds::credit(const std::string& name, int stars) const {
    if (Account* account = _server.world().findAccount(name))
        account->stars += stars;
}

Element ShowRounds::scoreElement(const std::string& name, const Show::Score& score, int place) const {
    Element line("fss");
    line.with("ts", score.theme).with("os", score.originality).with("tsc", score.total).with("un", name);
    line.with("stre", score.total / POINTS_A_STAR)
        .with("mpe", score.total / 20)
        .with("sr", score.stars)
        .with("bs", score.poses);
    line.with("ps", place).with("bse", score.theme).with("mtb", score.multiTheme).with("rsc", score.rarity);
    return line.with("pbs", 0);
}

std::vector<ShowRounds::Standing> ShowRounds::standings(const Show& show) const {
    std::vector<Standing> standings;
    for (const std::string& name : show.contestants) {
        const auto total = show.totals.find(name);
        const int points = total == show.totals.end() ? 0 : total->second;
        if (const auto out = show.eliminated.find(name); out != show.eliminated.end())
            standings.push_back({name, out->second, points});
        else if (_shows.isPlayingIn(show, name))
            standings.push_back({name, FINAL_ROUND, points});
    }
    rank(standings);
    return standings;
}

void ShowRounds::tellWinners(const Show& show, std::vector<Element> winners) const {
    Element list("fs.wsl");
    list.with("del", static_cast<int>(WINNER_SPACING)).with("rnd", show.round);
    _shows.tell(show, list.wrap("fss", std::move(winners)));
}

std::vector<std::string> ShowRounds::ranked(const Show& show) const {
    std::vector<std::string> names = _shows.playing(show);
    const auto points = [&](const std::string& name) {
        const auto score = show.scores.find(name);
        return score == show.scores.end() ? 0 : score->second.total;
    };
    std::ranges::stable_sort(names, std::greater(), points);
    return names;
}

void ShowRounds::walkOntoStage(Show& show) {
    lineUp(show, [](const std::vector<int>& at) {
        return Lineup::centred(at.size(), RUNWAY.left, RUNWAY.right, RoomFloor::SPACING_X);
    });
}

void ShowRounds::walked(Show& show, Session& player, Spot from, bool client) {
    const auto last = show.walks.find(player.name());
    const Spot start = last == show.walks.end() ? from : last->second.at(_server.now());
    show.walks.insert_or_assign(player.name(), Walk{start, {player.x, player.y}, _server.now()});
    if (client)
        makeWay(show, player);
}

void ShowRounds::makeWay(Show& show, const Session& client) {
    const Spot bound{client.x, client.y};
    std::vector<ScriptedPlayer*> inTheWay;
    for (const auto& scripted : show.scripted) {
        ScriptedPlayer& player = *scripted;
        if (player.room == show.room && player.name() != show.host && !RoomFloor::apart({player.x, player.y}, bound))
            inTheWay.push_back(&player);
    }
    const auto wherever = [](const std::vector<int>& at) { return at; };
    const bool linedUp = onRunway(client) && lineUp(show, wherever);
    for (ScriptedPlayer* player : inTheWay) {
        // One who is out makes way in the lounge.
        if (show.eliminated.contains(player->name()))
            walkClear(show, *player, LOUNGE);
        else if (!linedUp)
            walkClear(show, *player, RUNWAY);
    }
}

bool ShowRounds::onRunway(const Session& player) {
    return std::abs(player.y - PLACES_Y) < RoomFloor::SPACING_Y;
}

bool ShowRounds::lineUp(Show& show, const std::function<std::vector<int>(const std::vector<int>&)>& wanted) {
    std::vector<ScriptedPlayer*> moving;
    for (const auto& scripted : show.scripted) {
        if (scripted->name() != show.host && _shows.isPlayingIn(show, scripted->name()) && onRunway(*scripted))
            moving.push_back(scripted.get());
    }
    std::vector<int> staying;
    for (const Session* player : _server.playersIn(show.room)) {
        if (onRunway(*player) && std::ranges::find(moving, player) == moving.end())
            staying.push_back(player->x);
    }
    std::ranges::stable_sort(moving, std::less(), [](const ScriptedPlayer* player) { return player->x; });
    std::vector<int> from;
    for (const ScriptedPlayer* player : moving)
        from.push_back(player->x);
    const auto places = Lineup::makeRoom(from, wanted(from), staying, RUNWAY.left, RUNWAY.right, RoomFloor::SPACING_X);
    if (!places)
        return false;
    // Those who go left set off from the left, and those who go right from the right, so that each is told to walk
    // only where the one ahead of it has already left.
    std::vector<std::size_t> order(moving.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::less(), [&](std::size_t one) {
        const int step = (*places)[one] - from[one];
        return std::pair{step > 0, step > 0 ? -from[one] : from[one]};
    });
    for (const std::size_t one : order) {
        if ((*places)[one] != from[one])
            _server.walk(*moving[one], {(*places)[one], moving[one]->y});
    }
    return true;
}

void ShowRounds::walkClear(Show& show, Session& player, const FloorArea& area) {
    const RoomInfo floor{show.room, player.x, player.y, {area}};
    const std::vector<Spot> free =
        RoomFloor(floor).freeWalks(whereNow(show, player), _server.now(), walksBut(show, player));
    if (!free.empty()) {
        _server.walk(player, free.front());
        return;
    }
    // With no room for it, as far out of the way as it can.
    if (const std::optional<Spot> roomiest =
            RoomFloor(floor).roomiestWalk(whereNow(show, player), _server.now(), walksBut(show, player)))
        _server.walk(player, *roomiest);
}

Spot ShowRounds::whereNow(const Show& show, const Session& player) const {
    const auto walk = show.walks.find(player.name());
    return walk == show.walks.end() ? Spot{player.x, player.y} : walk->second.at(_server.now());
}

std::vector<Walk> ShowRounds::walksBut(const Show& show, const Session& player) const {
    std::vector<Walk> walks;
    for (const Session* other : _server.playersIn(show.room)) {
        if (other == &player)
            continue;
        const auto walk = show.walks.find(other->name());
        const Spot stands{other->x, other->y};
        walks.push_back(walk == show.walks.end() ? Walk{stands, stands, _server.now()} : walk->second);
    }
    return walks;
}

void ShowRounds::walkWithin(Show& show, Session& player, const FloorArea& area) {
    // The host on the judge's platform counts too: the lounge lies just in front of it.
    const std::vector<Spot> others = _server.spotsIn(show.room, &player);
    const RoomInfo floor{show.room, player.x, player.y, {area}};
    _server.walk(player, RoomFloor(floor).clearSpot(
                             others, [this](int lowest, int highest) { return _server.random(lowest, highest); }));
}

} // namespace vesko::devserver
