#include "platform/core/Number.h"
#include "platform/gpu/LiveCounts.h"
#include "support/journey/ScreenTour.h"

#include <cstdlib>

namespace vesko {
namespace {

/// How often a loop goes round; VESKO_GROWTH_ROUNDS changes it, for a quicker look or a longer one.
int rounds(int usual) {
    const char* setting = std::getenv("VESKO_GROWTH_ROUNDS");
    const double asked = setting ? toNumber(setting) : NOT_A_NUMBER;
    return asked >= 1 ? toInt(asked) : usual;
}

class Growth : public ScreenTour {
protected:
    /// Long enough for whatever a closing or a logout lets go of to be gone.
    void settle() { wait(2); }
};

TEST_F(Growth, RoundsOfRoomsAndScreensLeaveNothingBehind) {
    enterWorld();
    tour();
    settle();
    const LiveCounts afterFirst = LiveCounts::now();

    for (int round = 1, count = rounds(100); round < count; ++round) {
        SCOPED_TRACE(round);
        tour();
    }
    settle();

    EXPECT_EQ(LiveCounts::now(), afterFirst);
}

TEST_F(Growth, LoginsAndLogoutsLeaveNothingBehind) {
    const auto loginAndOut = [this] {
        enterWorld();
        engine().logout();
        expectOnAWorkingLandingPage();
        settle();
    };
    loginAndOut();
    const LiveCounts afterFirst = LiveCounts::now();

    for (int round = 1, count = rounds(20); round < count; ++round) {
        SCOPED_TRACE(round);
        loginAndOut();
    }

    EXPECT_EQ(LiveCounts::now(), afterFirst);
}

} // namespace
} // namespace vesko
