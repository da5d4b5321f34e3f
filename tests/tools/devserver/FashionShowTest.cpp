#include "devserver/RoomFloor.h"
#include "support/standin/StandIn.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vesko::devserver {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> namesIn(const Element& list, std::string_view attribute) {
    std::vector<std::string> names;
    for (const Element& entry : list.children())
        names.push_back(entry.attribute(attribute));
    return names;
}

/// A show that "mia" hosts from her own client, and "leo" plays in from his, with the stand-in's three guests.
class WholeShow : public testing::Test {
protected:
    explicit WholeShow(unsigned seed = 1) : standIn(seeded(seed)) {}

    static Options seeded(unsigned seed) {
        Options options;
        options.seed = seed;
        return options;
    }

    void SetUp() override {
        mia->request(Element("pr.cr").with("ne1", "fashion-show-studio-party").with("as1", "#"));
        standIn.step();
        room = mia.heard("rm.jn.ar").at(0).attribute("tr");
        mia->joinRoom(room);
        mia->request(Element("fs.gt.prt").with("rn", room));
        standIn.step();

        leo->request(Element("pr.ls").with("as1", "fashion-show-studio-party"));
        standIn.step();
        const Element listed = leo.heard("pr.ls.ok").at(0);
        for (const Element& party : listed.child("prt").children()) {
            if (party.attribute("rn") == room)
                leo->request(Element("pr.jn.rm").with("in1", party.attribute("id")));
        }
        standIn.step();
        ASSERT_THAT(leo.heard("rm.jn.ar"), SizeIs(1));
        leo->joinRoom(room);
        leo->request(Element("fs.gt.prt").with("rn", room));
        standIn.step(1);
    }

    /// Runs the show to its end, and notes after each second who of those on the runway, or out in the lounge, stand
    /// too close, or elsewhere than the clients were told that they walked.
    void playThrough() {
        for (int second = 0; second < 8; ++second)
            standIn.step(1);
        mia->request(Element("fs.st"));
        for (int second = 0; second < 600; ++second) {
            standIn.step(1);
            // The farewell ends the show, and its cast logs out.
            if (!mia.heard("fs.go").empty())
                break;
            std::vector<const Session*> contestants;
            for (const Session* player : standIn.server().playersIn(room)) {
                if (player->name() != "mia")
                    contestants.push_back(player);
            }
            EXPECT_THAT(contestants, SizeIs(4));
            for (const Session* one : contestants) {
                if (told(one->name()) != std::pair{one->x, one->y})
                    untold.try_emplace(one->name(), second);
                for (const Session* other : contestants) {
                    if (one < other && !RoomFloor::apart({one->x, one->y}, {other->x, other->y}))
                        crowded.try_emplace(fmt::format("{} at {},{} and {} at {},{}", one->name(), one->x, one->y,
                                                        other->name(), other->x, other->y),
                                            second);
                }
            }
        }
        ASSERT_THAT(mia.heard("fs.go"), SizeIs(1));
    }

    /// Where the last move that the host's client heard put the player.
    std::pair<int, int> told(const std::string& name) const {
        std::pair<int, int> place{-1, -1};
        for (const Element& move : mia.heard("rm.us.mv")) {
            if (move.attribute("un") == name)
                place = {move.number("x"), move.number("y")};
        }
        return place;
    }

    StandIn standIn;
    StandIn::Player mia = standIn.addPlayer("mia");
    StandIn::Player leo = standIn.addPlayer("leo");
    std::string room;
    /// The first second at which each was seen.
    std::map<std::string, int> crowded;
    std::map<std::string, int> untold;
};

/// Whatever spots chance gives out first.
class AnyWholeShow : public WholeShow, public testing::WithParamInterface<unsigned> {
protected:
    AnyWholeShow() : WholeShow(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Seeds, AnyWholeShow, testing::Values(1u, 2u, 3u, 4u));

TEST_P(AnyWholeShow, PutsEveryoneOnASpotOfTheirOwnAndTellsEveryoneWhere) {
    playThrough();
    EXPECT_THAT(crowded, IsEmpty()) << "bodies or name plates over each other, from the second given";
    EXPECT_THAT(untold, IsEmpty()) << "the clients do not know where they stand";
    const std::vector<Element> moves = leo.heard("rm.us.mv");
    EXPECT_TRUE(std::ranges::any_of(moves, [](const Element& move) { return move.attribute("un") == "leo"; }))
        << "a client in a show walks its own avatar only where it is told";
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
