#include "devserver/RoomFloor.h"
#include "devserver/features/fashionshow/Lineup.h"
#include "devserver/features/fashionshow/ShowRounds.h"
#include "support/standin/StandIn.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <random>
#include <regex>

namespace vesko::devserver {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::vector<std::string> namesIn(const Element& list, std::string_view attribute) {
    std::vector<std::string> names;
    for (const Element& entry : list.children())
        names.push_back(entry.attribute(attribute));
    return names;
}

Spot placeOf(const Element& user) {
    return {user.child("ava").number("x"), user.child("ava").number("y")};
}

/// What a client shows of a show's room, as the stand-in tells it and as the client's own rules have it: its own
/// avatar at x 500 on arrival, at the depth that the answer to its join gives; everyone else where they were last said
/// to stand, or to walk to; and, once it has the show's record, the host on the judge's platform and everyone else on
/// the runway. An avatar that a client finds outside the area where it belongs, it puts on a spot of its own choosing,
/// which no other client knows.
class Screen {
public:
    /// `chosen` has the spot to which each player last asked to walk of its own accord.
    Screen(StandIn::Player client, const std::map<std::string, Spot>& chosen)
        : _client(std::move(client)), _chosen(chosen) {}

    /// Takes in what the client has heard since.
    void update() {
        const std::vector<Element>& heard = _client.heard();
        for (; _read < heard.size(); ++_read)
            take(heard[_read]);
    }

    std::string owner() const { return _client->name(); }
    /// Once the client has set the stage.
    const std::optional<std::string>& host() const { return _host; }

    /// None for an avatar that the client put on a spot of its own choosing.
    std::map<std::string, std::optional<Spot>> avatars;
    std::set<std::string> crossings;

private:
    void take(const Element& message) {
        const std::string& tag = message.tag();
        if (tag == "rm.jn.ok") {
            avatars.clear();
            _host.reset();
            avatars[owner()] = Spot{500, message.number("y")};
        } else if (tag == "rm.usr.ls.ok") {
            for (const Element& user : message.child("ul").children())
                arrive(user);
        } else if (tag == "rm.jn.usr") {
            arrive(message.child("usr").child("usr"));
        } else if (tag == "rm.lf.usr") {
            avatars.erase(message.attribute("id"));
        } else if (tag == "rm.us.mv") {
            if (const auto avatar = avatars.find(message.attribute("un")); avatar != avatars.end())
                walk(avatar->first, avatar->second, Spot{message.number("x"), message.number("y")});
        } else if (tag == "fs.gt.cfs" && !_host) {
            // The stage is set before the record comes, when nobody is known to be the host.
            for (auto& [name, spot] : avatars) {
                if (name != owner())
                    keepIn(spot, LANDING);
            }
            _host = message.child("fsp").child("fsp").attribute("hst");
            keepIn(avatars[*_host], PLATFORM);
            if (*_host != owner())
                keepIn(avatars[owner()], LANDING);
        } else if (tag == "fs.tl.ul") {
            for (const std::string& name : namesIn(message.child("usr"), "id")) {
                _out.insert(name);
                if (avatars.contains(name))
                    avatars[name].reset();
            }
        }
    }

    /// The open box within which a client leaves an avatar where it stands.
    struct Area {
        int left, top, right, bottom;
    };
    static constexpr Area PLATFORM{270, 310, 765, 355};
    static constexpr Area LANDING{210, 520, 850, 640};

    static void keepIn(std::optional<Spot>& spot, Area area) {
        if (spot && !(spot->x > area.left && spot->x < area.right && spot->y > area.top && spot->y < area.bottom))
            spot.reset();
    }

    /// Below 1 where two avatars are not apart, and the smaller the more one covers the other.
    static double nearness(Spot one, Spot other) {
        return std::max(std::abs(one.x - other.x) / double{RoomFloor::SPACING_X},
                        std::abs(one.y - other.y) / double{RoomFloor::SPACING_Y});
    }

    /// A walk that the show sends passes nobody: whoever walks across another, or onto them, hides that one for a
    /// moment. One who stands too close to another only walks away. Where a player walks of its own accord is its
    /// own business.
    void walk(const std::string& name, std::optional<Spot>& spot, Spot to) {
        const auto chosen = _chosen.find(name);
        const bool ownAccord = chosen != _chosen.end() && chosen->second.x == to.x && chosen->second.y == to.y;
        if (spot && !ownAccord) {
            constexpr int STEPS = 40;
            for (const auto& [other, there] : avatars) {
                if (other == name || !there)
                    continue;
                double before = nearness(*spot, *there);
                for (int step = 1; step <= STEPS; ++step) {
                    const Spot on{spot->x + (to.x - spot->x) * step / STEPS, spot->y + (to.y - spot->y) * step / STEPS};
                    const double now = nearness(on, *there);
                    if (now < 1 && now < before) {
                        crossings.insert(fmt::format("{} walking from {},{} to {},{} past {} at {},{}", name, spot->x,
                                                     spot->y, to.x, to.y, other, there->x, there->y));
                        break;
                    }
                    before = now;
                }
            }
        }
        spot = to;
    }

    void arrive(const Element& user) {
        const std::string name = user.attribute("id");
        if (name == owner())
            return;
        avatars[name] = placeOf(user);
        if (_host)
            keepIn(avatars[name], name == *_host ? PLATFORM : LANDING);
    }

    StandIn::Player _client;
    const std::map<std::string, Spot>& _chosen;
    std::size_t _read = 0;
    std::optional<std::string> _host;
    std::set<std::string> _out;
};

/// The show's room on the screens of the clients in it, watched every half second.
class ShowRoom : public testing::Test {
protected:
    explicit ShowRoom(unsigned seed = 1) : standIn(seeded(seed)) {}

    static Options seeded(unsigned seed) {
        Options options;
        options.seed = seed;
        return options;
    }

    StandIn::Player client(const std::string& name) {
        const StandIn::Player player = standIn.addPlayer(name, "");
        screens.emplace_back(player, chosen);
        return player;
    }

    /// As a client comes into the show's room: it asks for the others once it has drawn the room, and for the show's
    /// record once it has built the stage.
    void enter(const StandIn::Player& player, const std::string& room) {
        player->joinRoom(room);
        run(1);
        player->request(Element("rm.usr.ls").with("rn", room));
        run(3);
        player->request(Element("fs.gt.prt").with("rn", room));
        run(0.5);
    }

    /// Notes, on each screen, who stands too close to another, bodies or name plates over each other, and who stands
    /// elsewhere than the stand-in has them stand.
    void run(double seconds) {
        for (double passed = 0; passed < seconds; passed += HALF_SECOND) {
            standIn.step(HALF_SECOND);
            now += HALF_SECOND;
            for (Screen& screen : screens)
                look(screen);
        }
    }

    void look(Screen& screen) {
        screen.update();
        for (const std::string& crossing : screen.crossings)
            crowded.try_emplace(crossing + " on " + screen.owner() + "'s screen", now);
        for (const auto& [name, spot] : screen.avatars) {
            // One who has logged out is heard to leave a moment later.
            const Session* player = standIn.server().findPlayer(name);
            if (name != screen.host() && player && (!spot || player->x != spot->x || player->y != spot->y))
                untold.try_emplace(fmt::format("{} on {}'s screen", name, screen.owner()), now);
            for (const auto& [otherName, other] : screen.avatars) {
                if (name < otherName && spot && other && !RoomFloor::apart(*spot, *other))
                    crowded.try_emplace(fmt::format("{} at {},{} and {} at {},{} on {}'s screen", name, spot->x,
                                                    spot->y, otherName, other->x, other->y, screen.owner()),
                                        now);
            }
        }
    }

    static constexpr double HALF_SECOND = 0.5;

    StandIn standIn;
    std::map<std::string, Spot> chosen;
    std::vector<Screen> screens;
    double now = 0;
    /// The first second at which each was seen.
    std::map<std::string, double> crowded;
    std::map<std::string, double> untold;
};

TEST_F(ShowRoom, GuestsWhoJoinTheLobbysShowStandApartOnEveryScreenFromTheirArrival) {
    const StandIn::Player leo = client("leo");
    const StandIn::Player zuri = client("zuri");
    leo->request(Element("pr.ls").with("as1", "fashion-show-studio-party"));
    run(HALF_SECOND);
    std::string room;
    const Element listed = leo.heard("pr.ls.ok").at(0);
    for (const Element& party : listed.child("prt").children()) {
        if (party.child("usr").attribute("id") == "jules") {
            room = party.attribute("rn");
            for (const StandIn::Player& guest : {leo, zuri})
                guest->request(Element("pr.jn.rm").with("in1", party.attribute("id")));
        }
    }
    run(HALF_SECOND);
    ASSERT_FALSE(room.empty()) << "the lobby lists the show of the stand-in's own cast";

    // The second comes once the first has heard the show; then the show begins.
    enter(leo, room);
    enter(zuri, room);
    run(10);
    ASSERT_THAT(zuri.heard("fs.gm.sts"), Not(IsEmpty())) << "both are in the show";
    EXPECT_THAT(crowded, IsEmpty()) << "bodies or name plates over each other, from the second given";
    EXPECT_THAT(untold, IsEmpty()) << "the clients do not know where they stand, from the second given";
    EXPECT_EQ(leo.heard("rm.jn.ok").at(0).attribute("x"), "500") << "where a client stands, whatever it is told";
}

/// A show that "mia" hosts from her own client, and "leo" plays in from his, with the stand-in's three guests.
class WholeShow : public ShowRoom {
protected:
    explicit WholeShow(unsigned seed = 1) : ShowRoom(seed) {}

    void SetUp() override {
        mia->request(Element("pr.cr").with("ne1", "fashion-show-studio-party").with("as1", "#"));
        run(HALF_SECOND);
        room = mia.heard("rm.jn.ar").at(0).attribute("tr");
        enter(mia, room);

        leo->request(Element("pr.ls").with("as1", "fashion-show-studio-party"));
        run(HALF_SECOND);
        const Element listed = leo.heard("pr.ls.ok").at(0);
        for (const Element& party : listed.child("prt").children()) {
            if (party.attribute("rn") == room)
                leo->request(Element("pr.jn.rm").with("in1", party.attribute("id")));
        }
        run(HALF_SECOND);
        ASSERT_THAT(leo.heard("rm.jn.ar"), SizeIs(1));
        enter(leo, room);
    }

    /// Runs the show to its end.
    void playThrough(const std::function<void()>& eachSecond = {}) {
        run(8);
        mia->request(Element("fs.st"));
        for (int second = 0; second < 600 && mia.heard("fs.go").empty(); ++second) {
            run(1);
            if (eachSecond)
                eachSecond();
            // The farewell ends the show, and its cast logs out.
            if (mia.heard("fs.go").empty()) {
                EXPECT_THAT(standIn.server().playersIn(room), SizeIs(5));
            }
        }
        ASSERT_THAT(mia.heard("fs.go"), SizeIs(1));
    }

    StandIn::Player mia = client("mia");
    StandIn::Player leo = client("leo");
    std::string room;
};

/// Whatever spots and points chance gives out first.
class AnyWholeShow : public WholeShow, public testing::WithParamInterface<unsigned> {
protected:
    AnyWholeShow() : WholeShow(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Seeds, AnyWholeShow, testing::Values(1u, 2u, 3u, 4u));

TEST_P(AnyWholeShow, PutsEveryoneOnASpotOfTheirOwnWalksNobodyPastAnotherAndTellsEveryoneWhere) {
    // Leo walks to each pose that his client asks for, within a second, to a spot drawn as his client draws it: the
    // floor there is free once he stands on it, even where another stood. There can be no room for it only while four
    // share the front of the stage (with leo between two of the others, one of them cannot get out of the way of every
    // spot), for one whom his spot pins against an end of the runway, and for those who are out: their lounge lies
    // less than an avatar's height behind the runway, where it is no wider than two of them.
    std::mt19937 chance(GetParam());
    const auto fraction = [&chance] { return std::uniform_real_distribution<double>(0, 1)(chance); };
    std::size_t posed = 0;
    std::optional<double> crowdedRunwayEnds;
    std::size_t struck = 0;
    playThrough([&] {
        if (!crowdedRunwayEnds && !leo.heard("fs.wsl").empty())
            crowdedRunwayEnds = now;
        const bool out = std::ranges::any_of(leo.heard("fs.tl.ul"), [](const Element& list) {
            const std::vector<std::string> names = namesIn(list.child("usr"), "id");
            return std::ranges::find(names, "leo") != names.end();
        });
        for (; posed < leo.heard("fs.nw").size(); ++posed) {
            Spot target{218 + static_cast<int>(std::lround(624 * fraction())),
                        550 + static_cast<int>(std::lround(60 * fraction()))};
            if (out)
                continue;
            // Every other spot is drawn where another contestant stands.
            for (const auto& [name, spot] : screens.at(1).avatars) {
                if (posed % 2 == 1 && name != "leo" && spot && spot->y > 520)
                    target = {std::clamp(spot->x, 218, 842), std::clamp(spot->y, 550, 610)};
            }
            chosen["leo"] = target;
            leo->request(Element("rm.us.mv").with("x", target.x).with("y", target.y));
            // He strikes it well enough to stay to the final.
            leo->request(Element("fs.gv.ps").with("in1", 40));
            ++struck;
        }
    });
    EXPECT_EQ(struck, 12u) << "leo poses in every round";
    std::map<std::string, double> poseSpots;
    const std::regex onPoseSpot(R"(leo at (\d+),\d+ and (\w+) at (\d+),(\d+) on .*)");
    for (auto seen = crowded.begin(); seen != crowded.end();) {
        if (std::smatch pair; std::regex_match(seen->first, pair, onPoseSpot)) {
            const int spot = std::stoi(pair[1]);
            const int other = std::stoi(pair[3]);
            const bool pinned = other < spot ? spot - RoomFloor::SPACING_X < 218 : spot + RoomFloor::SPACING_X > 842;
            const bool inLounge = std::stoi(pair[4]) < 500;
            if (seen->second > crowdedRunwayEnds && !pinned && !inLounge)
                poseSpots.insert(*seen);
            seen = crowded.erase(seen);
        } else {
            ++seen;
        }
    }
    EXPECT_THAT(poseSpots, IsEmpty()) << "leo stands on another where his pose was asked, from the second given";
    EXPECT_THAT(crowded, IsEmpty()) << "bodies or name plates over each other, from the second given";
    EXPECT_THAT(untold, IsEmpty()) << "the clients do not know where they stand, from the second given";
    const std::vector<Element> moves = leo.heard("rm.us.mv");
    EXPECT_TRUE(std::ranges::any_of(moves, [](const Element& move) { return move.attribute("un") == "leo"; }))
        << "a client in a show walks its own avatar only where it is told";
}

TEST_P(AnyWholeShow, RanksThoseWhoStayedLongerFirstThenByPoints) {
    // The player who joined last strikes every pose of the first round and none after, so that one who came before
    // is likely to go first.
    std::size_t posed = 0;
    playThrough([&] {
        const std::size_t asked = leo.heard("fs.nw").size();
        for (; posed < std::min<std::size_t>(asked, 4); ++posed)
            leo->request(Element("fs.gv.ps").with("in1", 40));
    });
    std::map<std::string, int> lastRound;
    const std::vector<Element> lowest = mia.heard("fs.tl.ul");
    for (std::size_t round = 0; round < lowest.size(); ++round) {
        for (const std::string& name : namesIn(lowest[round].child("usr"), "id"))
            lastRound[name] = static_cast<int>(round) + 1;
    }
    ASSERT_THAT(lastRound, SizeIs(2));

    std::vector<std::string> standings;
    std::vector<std::string> first;
    std::pair<int, int> before{4, 0};
    int place = 0;
    const Element told = mia.heard("fs.fs.ls.ok").at(0);
    for (const Element& line : told.child("fss").children()) {
        const std::string name = line.attribute("un");
        const std::pair<int, int> standing{lastRound.contains(name) ? lastRound[name] : 3, line.number("tsc")};
        standings.push_back(fmt::format("{} out in round {} with {}", name, standing.first, standing.second));
        EXPECT_LE(standing, before) << standings.back() << " below one who went earlier, or with fewer points";
        if (standings.size() > 1 && standing != before)
            ++place;
        EXPECT_EQ(line.number("ps"), place) << standings.back();
        if (line.number("ps") == 0)
            first.push_back(name);
        before = standing;
    }
    EXPECT_THAT(standings, SizeIs(4));
    EXPECT_EQ(namesIn(mia.heard("fs.wsl").back().child("fss"), "un"), first) << "the final names those placed first";
}

TEST(ShowStandings, RankByTheRoundInWhichEachWentThenByPointsAndShareAPlaceOnlyWhenBothAreEqual) {
    using Standing = ShowRounds::Standing;
    struct Case {
        std::vector<Standing> joined;
        std::vector<std::string> ranked;
    };
    const Case cases[] = {
        {{{"leo", 1, 68}, {"ruby", 3, 300}, {"tomo", 2, 178}, {"nell", 3, 250}},
         {"ruby 0", "nell 1", "tomo 2", "leo 3"}},
        {{{"ada", 1, 500}, {"bo", 3, 90}}, {"bo 0", "ada 1"}},
        {{{"ada", 3, 200}, {"bo", 2, 150}, {"cat", 3, 200}, {"dan", 1, 150}, {"eve", 2, 150}},
         {"ada 0", "cat 0", "bo 1", "eve 1", "dan 2"}},
        {{{"ada", 3, 120}, {"bo", 3, 130}, {"cat", 2, 130}}, {"bo 0", "ada 1", "cat 2"}},
        {{}, {}},
    };
    for (const Case& each : cases) {
        std::vector<Standing> standings = each.joined;
        ShowRounds::rank(standings);
        std::vector<std::string> ranked;
        for (const Standing& line : standings)
            ranked.push_back(fmt::format("{} {}", line.name, line.place));
        EXPECT_EQ(ranked, each.ranked);
    }
}

TEST(ShowLineup, MakesRoomAlongTheRunwayWithoutAnyonePassingAnyone) {
    struct Case {
        std::vector<int> at;
        std::vector<int> wanted;
        std::vector<int> staying;
        std::optional<std::vector<int>> places;
    };
    const Case cases[] = {
        // Off each other, the one ahead moving on.
        {{300, 320}, {300, 320}, {}, std::vector{300, 440}},
        // Off one who stays, on its own side of it, even when level with it.
        {{480, 600}, {480, 600}, {500}, std::vector{360, 640}},
        {{500}, {500}, {500}, std::vector{360}},
        {{300}, {300}, {300}, std::vector{440}},
        // Pinned between the end of the runway and one who stays.
        {{250}, {250}, {300}, std::nullopt},
        {{700, 800}, {700, 800}, {600}, std::nullopt},
        // Towards the places wanted, each as near as its side allows.
        {{220, 640, 780}, {390, 530, 670}, {360}, std::vector{220, 530, 670}},
        {{220, 780}, {460, 600}, {}, std::vector{460, 600}},
        {{}, {}, {500}, std::vector<int>{}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Lineup::makeRoom(each.at, each.wanted, each.staying, 218, 842, 140), each.places)
            << fmt::format("{} wanting {} beside {}", fmt::join(each.at, " "), fmt::join(each.wanted, " "),
                           fmt::join(each.staying, " "));
    }
    EXPECT_EQ(Lineup::centred(3, 218, 842, 140), (std::vector{390, 530, 670}));
    EXPECT_EQ(Lineup::centred(2, 218, 842, 140), (std::vector{460, 600}));
}

TEST_F(WholeShow, GivesEveryoneTheStarsThatTheStandingsAnnounce) {
    std::map<std::string, int> expected;
    for (const std::string name : {"mia", "leo", "ruby", "tomo", "nell"})
        expected[name] = standIn.server().world().findAccount(name)->stars;
    playThrough();
    const Element told = mia.heard("fs.fs.ls.ok").at(0);
    const Element& judge = told.child("jpts").child("jpt");
    ASSERT_EQ(judge.attribute("un"), "mia");
    expected["mia"] += judge.number("ser");
    for (const Element& line : told.child("fss").children())
        expected.at(line.attribute("un")) += line.number("stre");

    for (const StandIn::Player& player : {mia, leo}) {
        player->request(Element("usr.gfb"));
        run(HALF_SECOND);
        EXPECT_EQ(player.heard("usr.gfb.ok").back().number("sb"), expected[player->name()]) << player->name();
    }
    for (const std::string name : {"ruby", "tomo", "nell"})
        EXPECT_EQ(standIn.server().world().findAccount(name)->stars, expected[name]) << name;
}

TEST_F(WholeShow, OffersAThemeForEachButtonOfThePicker) {
    playThrough();
    const std::vector<Element> offers = mia.heard("fs.evt.thm.sl");
    ASSERT_THAT(offers, SizeIs(2));
    EXPECT_THAT(namesIn(offers[0].child("thm"), "nme"), SizeIs(10)) << "two columns of five";
    EXPECT_THAT(namesIn(offers[1].child("thm"), "nme"), SizeIs(5)) << "one column of pairs";
    EXPECT_THAT(leo.heard("fs.evt.thm.sl"), IsEmpty()) << "only the host chooses";
}

TEST_F(WholeShow, NamesAsWinnersOnlyThoseStillInTheShow) {
    playThrough();
    const std::vector<Element> winners = mia.heard("fs.wsl");
    const std::vector<Element> lowest = mia.heard("fs.tl.ul");
    // Four contestants: one goes in each round, and the final names its winner alone.
    constexpr std::size_t NAMED[] = {3, 2, 1};
    ASSERT_THAT(winners, SizeIs(3));
    ASSERT_THAT(lowest, SizeIs(2));
    std::set<std::string> out;
    for (std::size_t round = 0; round < winners.size(); ++round) {
        if (round < lowest.size())
            std::ranges::copy(namesIn(lowest[round].child("usr"), "id"), std::inserter(out, out.end()));
        const std::vector<std::string> named = namesIn(winners[round].child("fss"), "un");
        EXPECT_THAT(named, SizeIs(NAMED[round])) << "round " << round + 1;
        for (const std::string& name : named)
            EXPECT_FALSE(out.contains(name)) << name << " is out, yet a winner of round " << round + 1;
    }
    EXPECT_THAT(out, SizeIs(2));
}

} // namespace
} // namespace vesko::devserver
