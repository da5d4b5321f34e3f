#include "devserver/RoomFloor.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(lastWalk.size(), 3u);
}

TEST(Residents, AcceptEveryBuddyRequestAfterAMoment) {
    devserver::Options options;
    options.lively = true;
    StandIn standIn(options);
    StandIn::Player leo = standIn.addPlayer("leo");
    leo->request(devserver::Element("rm.iv").with("bu", "poppy"));
    standIn.step(1);
    EXPECT_TRUE(leo.heard("bu.ac.ok").empty());
    standIn.step(1.5);
    standIn.step();
    ASSERT_EQ(leo.heard("bu.ac.ok").size(), 1);
    EXPECT_TRUE(standIn.world().findAccount("poppy")->buddies.contains("leo"));
}

} // namespace
} // namespace vesko
