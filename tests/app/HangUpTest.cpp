#include "platform/core/Chance.h"
#include "support/journey/ScreenTour.h"

namespace vesko {
namespace {

/// Longer than the way from the landing page through the login, the room build and every screen takes.
constexpr int JOURNEY_FRAMES = 40 * 60;

class HangUp : public ScreenTour {
protected:
    /// The line goes dead after that many frames, wherever the player has got to by then. Between two connections,
    /// as between the login and the game server, there is no line to cut: it is cut as soon as there is one again.
    void hangUpAfter(int frames) {
        driver.setPeer([this, frames, seen = 0](double seconds) mutable {
            standIn.step(seconds);
            if (seconds > 0 && ++seen >= frames && !stopped && standIn.connectionCount() > 0) {
                standIn.hangUp();
                stopped = true;
            }
        });
    }
};

TEST_F(HangUp, AtAnyMomentThePlayerLandsOnAWorkingLandingPageAndCanComeBack) {
    forEachSeed("hanging up", 45, [this](std::uint64_t seed) {
        Chance moment;
        moment.seed(seed);
        const int frames = moment.between(1, JOURNEY_FRAMES);
        SCOPED_TRACE(testing::Message() << "the line goes dead after " << frames << " frames");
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

        try {
            // A line that the client had finished with, such as the login's once it has answered, takes nothing
            // with it: the client goes on to the game server. Then it is that line that goes dead.
            if (standIn.connectionCount() > 0) {
                waitInRoom();
                standIn.hangUp();
            }
            expectOnAWorkingLandingPage();
            EXPECT_EQ(standIn.connectionCount(), 0);
            stopped = false;
            enterWorld(LEO);
            EXPECT_TRUE(worldIsFree());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
}

} // namespace
} // namespace vesko
