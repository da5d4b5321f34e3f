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
