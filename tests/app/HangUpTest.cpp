#include "platform/core/Chance.h"
#include "support/journey/ScreenTour.h"

namespace vesko {
namespace {

/// Longer than the way from the landing page through the login, the room build and every screen takes.
constexpr int JOURNEY_FRAMES = 40 * 60;

class HangUp : public ScreenTour {
protected:
    /// The line goes dead after that many frames, wherever the player has got to by then.
    void hangUpAfter(int frames) {
        driver.setPeer([this, frames, seen = 0](double seconds) mutable {
            standIn.step(seconds);
            if (seconds > 0 && ++seen == frames) {
                standIn.hangUp();
                stopped = true;
            }
        });
    }
};

TEST_F(HangUp, AtAnyMomentThePlayerLandsOnAWorkingLandingPageAndCanComeBack) {
    forEachSeed(45, [this](std::uint64_t seed) {
        Chance moment;
        moment.seed(seed);
        const int frames = moment.between(1, JOURNEY_FRAMES);
        hangUpAfter(frames);
        try {
            enterWorld();
            tour();
        } catch (const std::exception&) {
            if (!stopped)
                throw;
        }
        if (!stopped) {
            standIn.hangUp();
            stopped = true;
        }
        wait(0.5);
        driver.setPeer([this](double seconds) { standIn.step(seconds); });

        SCOPED_TRACE(testing::Message() << "the line went dead after " << frames << " frames");
        expectOnAWorkingLandingPage();
        EXPECT_EQ(standIn.connectionCount(), 0);
        stopped = false;
        enterWorld(LEO);
        EXPECT_TRUE(worldIsFree());
    });
}

} // namespace
} // namespace vesko
