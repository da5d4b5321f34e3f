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

} // namespace
} // namespace vesko
