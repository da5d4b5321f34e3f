/*
 * Steps worlds with residents in them through minutes of their time and judges what visiting
 * players hear and where the sessions stand. RoomFloor is tested on a made-up room and also serves
 * as the measure for the walks and distances in the running worlds. Messages pile up in each
 * visitor's list, so the tests that follow single walks note its length before a step and look
 * only at what comes after it.
 */
#include "devserver/RoomFloor.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

namespace vesko {
namespace {

TEST(Residents, KeepBothRoomsOfALivelyWorldAlive) {
    devserver::Options options;
    options.lively = true;
    StandIn standIn(options);
    const StandIn::Player visitors[] = {standIn.addPlayer("pip"), standIn.addPlayer("pop", "Uptown")};
    for (int second = 0; second < 300; ++second)
        standIn.step(1);

    for (const StandIn::Player& visitor : visitors) {
        // More than three of each kind must reach each visitor, so one silent room cannot hide
        // behind a busy one.
        for (const char* tag : {"rm.us.mv", "rm.ch", "rm.usr.em"})
            EXPECT_GT(visitor.heard(tag).size(), 3) << visitor->room << " " << tag;
    }
}

TEST(Residents, StandStillAWhileAfterEachWalkApartFromEachOtherAndOffTheEntry) {
    devserver::Options options;
    options.lively = true;
    StandIn standIn(options);
    StandIn::Player visitor = standIn.addPlayer("pip");
    const devserver::Spot entry{500, 600};
    std::map<std::string, double> lastWalk;
    for (int second = 0; second < 300; ++second) {
        const std::size_t before = visitor.heard("rm.us.mv").size();
        standIn.step(1);
        const std::vector<devserver::Element> moves = visitor.heard("rm.us.mv");
        for (std::size_t index = before; index < moves.size(); ++index) {
            const std::string name = moves[index].attribute("un");
            // A first walk has nothing to be measured from. Without this test, indexing the map
            // would make an entry of 0, and a first walk at second 3 would count as 3 seconds
            // after another.
            if (lastWalk.contains(name)) {
                EXPECT_GE(second - lastWalk[name], 8) << name << " walks again at " << second;
            }
            lastWalk[name] = second;
        }
        const std::vector<devserver::Session*> present = standIn.server().playersIn("Zov Ererod Ade");
        for (const devserver::Session* one : present) {
            EXPECT_TRUE(devserver::RoomFloor::apart({one->x, one->y}, entry))
                << one->name() << " crowds the entry, which clients arrive at, at " << second;
            for (const devserver::Session* other : present) {
                if (one < other) {
                    EXPECT_TRUE(devserver::RoomFloor::apart({one->x, one->y}, {other->x, other->y}))
                        << one->name() << " and " << other->name() << " at " << second;
                }
            }
        }
    }
    // Three names must have walked, as the check on the pauses says nothing about a resident that
    // never moved.
    EXPECT_EQ(lastWalk.size(), 3u);
}

TEST(Residents, StrollOnlyWhereAStraightWalkOverTheFloorReaches) {
    // Two halves of a floor with a hole between them, and a strip beneath that joins them.
    const devserver::RoomInfo room{
        "Bridge", 500, 550, {{100, 500, 400, 600}, {600, 500, 900, 600}, {100, 700, 900, 700}}};
    const devserver::RoomFloor floor(room);
    struct Case {
        devserver::Spot from, to;
        bool reached;
    };
    // The halves span x 100 to 400 and 600 to 900 at y 500 to 600, and the strip lies on y 700.
    // From 200,550 to 700,550 both ends are on the floor, but the line crosses the gap between x
    // 400 and 600. The last two cases start at y 650, between the halves and the strip, so they
    // fail although they end on the floor.
    for (const Case& each : std::initializer_list<Case>{{{200, 550}, {350, 500}, true},
                                                        {{200, 550}, {200, 550}, true},
                                                        {{200, 550}, {700, 550}, false},
                                                        {{150, 700}, {850, 700}, true},
                                                        {{400, 600}, {600, 600}, false},
                                                        {{300, 650}, {300, 600}, false},
                                                        {{500, 650}, {500, 700}, false}}) {
        EXPECT_EQ(floor.reaches(each.from, each.to), each.reached)
            << each.from.x << "," << each.from.y << " to " << each.to.x << "," << each.to.y;
    }

    std::mt19937 engine(7);
    // Captured by reference, so each call moves the one engine on. Both bounds can be drawn.
    const auto random = [&engine](int lowest, int highest) {
        return std::uniform_int_distribution(lowest, highest)(engine);
    };
    for (int stroll = 0; stroll < 200; ++stroll) {
        const std::optional<devserver::Spot> spot = floor.freeSpot({200, 550}, {}, random);
        ASSERT_TRUE(spot);
        // The right half starts at x 600 and the strip lies at y 700, so these two bounds leave
        // only the half with the start.
        EXPECT_TRUE(spot->x <= 400 && spot->y <= 600) << spot->x << "," << spot->y << " lies across the hole";
    }
    EXPECT_FALSE(floor.freeSpot({200, 550}, {{150, 550}, {290, 550}, {380, 550}}, random))
        << "the half it stands on is full, and the rest lies across the hole";
}

TEST(Residents, NeverStrollAcrossAHoleInTheFloorOfTheWorld) {
    int walks = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        devserver::Options options;
        options.lively = true;
        options.seed = seed;
        StandIn standIn(options);
        const StandIn::Player visitors[] = {standIn.addPlayer("pip"), standIn.addPlayer("pop", "Uptown")};
        // The stand-in takes a resident's target before the room hears of the walk, so where each stands is followed
        // from the moves the room hears.
        std::map<std::string, devserver::Spot> stands;
        for (const StandIn::Player& visitor : visitors) {
            for (const devserver::Session* one : standIn.server().playersIn(visitor->room))
                stands[one->name()] = {one->x, one->y};
        }
        for (int second = 0; second < 120; ++second) {
            const std::size_t before[2] = {visitors[0].heard("rm.us.mv").size(), visitors[1].heard("rm.us.mv").size()};
            standIn.step(1);
            for (int which = 0; which < 2; ++which) {
                const devserver::RoomFloor floor(standIn.world().rooms.at(visitors[which]->room));
                const std::vector<devserver::Element> moves = visitors[which].heard("rm.us.mv");
                for (std::size_t index = before[which]; index < moves.size(); ++index) {
                    // Throws for a name that was not in the room at the start, where indexing
                    // would invent a starting point.
                    const devserver::Spot from = stands.at(moves[index].attribute("un"));
                    const devserver::Spot to{std::stoi(moves[index].attribute("x")),
                                             std::stoi(moves[index].attribute("y"))};
                    EXPECT_TRUE(floor.reaches(from, to))
                        << "seed " << seed << ": " << moves[index].attribute("un") << " from " << from.x << ","
                        << from.y << " to " << to.x << "," << to.y;
                    // The next walk starts here, also when one step brings two moves of the same
                    // resident.
                    stands[moves[index].attribute("un")] = to;
                    ++walks;
                }
            }
        }
    }
    // Over 200 walks in 20 worlds is more than ten a world on average. With no walks at all, the
    // loop would pass without a check.
    EXPECT_GT(walks, 200);
}

TEST(Residents, AcceptEveryBuddyRequestAfterAMoment) {
    devserver::Options options;
    options.lively = true;
    StandIn standIn(options);
    StandIn::Player leo = standIn.addPlayer("leo");
    leo->request(devserver::Element("rm.iv").with("bu", "poppy"));
    standIn.step(1);
    EXPECT_TRUE(leo.heard("bu.ac.ok").empty());
    // The acceptance must not be there after 1 second, but must be there after 2.5 seconds and one
    // more step.
    standIn.step(1.5);
    standIn.step();
    ASSERT_EQ(leo.heard("bu.ac.ok").size(), 1);
    EXPECT_TRUE(standIn.world().findAccount("poppy")->buddies.contains("leo"));
}

} // namespace
} // namespace vesko
