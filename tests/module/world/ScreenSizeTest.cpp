/*
 * Walks a player from the landing page through login into two crowded rooms, once for each window
 * size, and checks that the text fields keep the same box throughout. The fixture passes the size
 * to the journey, which must know it before the test body runs, and the screenshots record what
 * the box checks do not cover.
 */
#include "module/Screens.h"
#include "support/journey/WorldJourney.h"

#include <fmt/core.h>

namespace vesko {
namespace {

using Size = std::pair<int, int>;

class ScreenSize : public testing::WithParamInterface<Size>, public WorldJourney {
protected:
    // GetParam can be read in the base initialiser because googletest sets the parameter before it
    // constructs the fixture.
    ScreenSize() : WorldJourney({.windowWidth = GetParam().first, .windowHeight = GetParam().second}) {}

    // Only the width goes into the name, so two sizes of equal width would share their
    // screenshots' names.
    void look(std::string_view at) { shot(fmt::format("{}-{}", at, GetParam().first)); }

    /// Players in every look that the stand-in has, spread over the floor, some of them talking.
    void gatherCrowd(std::string_view room) {
        const auto& looks = standIn.world().section("accounts").children();
        std::vector<StandIn::Player> crowd;
        for (int guest = 0; guest < 9; ++guest) {
            const std::string name = fmt::format("{}_{}", room.front(), guest);
            standIn.world().addAccount(devserver::Element(looks[guest % looks.size()]).with("name", name));
            // The remainder applies to guest * 47 alone: guest 3 gives 141 % 120 = 21 and walks to
            // (405, 566). So y stays within 545 to 664 while x runs from 90 to 930.
            crowd.emplace_back(standIn.addPlayer(name, room))->walkTo(90 + guest * 105, 545 + guest * 47 % 120);
        }
        wait(3.5);
        crowd[1]->say("Hello everybody!");
        crowd[6]->say("Who wants to play the word game with me?");
        crowd[3]->emote(RasterAvatarConst::JUMP);
        wait(0.4);
        // Nine guests and the player who logged in.
        EXPECT_EQ(screens::world()->getUserAvatarList().size(), 10);
    }

    static void expectBox(std::string_view name, const Rect& expected) {
        const Rect box = boxOf(name);
        EXPECT_LT(distance({box.x, box.y}, {expected.x, expected.y}), 0.01) << name;
        EXPECT_LT(distance({box.width, box.height}, {expected.width, expected.height}), 0.01) << name;
    }
};

TEST_P(ScreenSize, TheNativeFieldsStayOnTheirArtAllTheWayIntoACrowd) {
    openLandingPage();
    tap("btnLogin");
    expectBox("username", {344, 322, 240, 30});
    expectBox("password", {344, 367, 240, 30});
    look("landing");
    tap("closeBtn");

    logIn();
    ASSERT_TRUE(waitFor("snapshot"));
    look("card");
    tap("btnEnter");
    waitInRoom();
    expectBox("chat", {324, 720, 356, 18});
    gatherCrowd(GlobalConst::ROOM_GAMECENTER);
    look("game-crowd");

    tap("btnMap");
    ASSERT_TRUE(waitFor("btnShop"));
    look("map");
    tap("btnShop");
    waitInRoom(GlobalConst::ROOM_SHOP);
    gatherCrowd(GlobalConst::ROOM_SHOP);
    look("shop-crowd");
}

// The expected boxes are the same numbers for all three sizes, so they hold only if boxOf answers
// independently of the window's pixels.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSize, testing::Values(Size{1024, 768}, Size{1280, 800}, Size{2048, 1536}));

} // namespace
} // namespace vesko
