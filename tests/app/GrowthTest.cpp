#include "platform/core/Number.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/window/Runtime.h"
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
    /// Long enough for whatever a closing or a logout lets go of to be gone, and for every picture on its way to land.
    void settle() {
        wait(2);
        require(awaitDownloads());
    }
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

TEST_F(Growth, AFullRoomHoldsAtMost64MiBOfTextures) {
    constexpr long MOST = 64L << 20;
    constexpr int OTHERS = 49;
    enterWorld();
    std::vector<StandIn::Player> others;
    for (int number = 0; number < OTHERS; ++number) {
        others.push_back(standIn.addPlayer("kid" + std::to_string(number), GlobalConst::ROOM_GAMECENTER));
        others.back()->walkTo(60 + number % 10 * 90, 420 + number / 10 * 60);
    }
    ASSERT_TRUE(waitUntil([] {
        for (int number = 0; number < OTHERS; ++number) {
            const auto avatar = avatarOf("kid" + std::to_string(number));
            if (!avatar || !avatar->loaded())
                return false;
        }
        return true;
    }));
    wait(3);
    // Shapes and text make their pictures when they are first drawn.
    EXPECT_EQ(picture().width(), 1024);

    EXPECT_LE(LiveCounts::now().textureBytes, MOST) << LiveCounts::now();

    // In the background the loop draws nothing, and so sleeps between its rare turns.
    pause();
    EXPECT_FALSE(runtime().started());
    resume();
    EXPECT_TRUE(runtime().started());
}

} // namespace
} // namespace vesko
