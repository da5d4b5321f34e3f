/*
 * Walks through the app's screens by tapping as a player does, and can repeat a test's play over a
 * run of seeds. The visits form an ordered table of captureless lambdas that work on the tour
 * passed to them. Their order matters: the map visit just before "shop" brings the player into the
 * shop room, and the last one leads to the game centre. Waits for a screen go through require(),
 * so one that does not appear throws and ends the walk there.
 */
#include "support/journey/ScreenTour.h"

#include "module/Screens.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Chance.h"
#include "shell/sound/VcSound.h"
#include "support/FuzzRun.h"

#include <iostream>

namespace vesko {

namespace {

/// Longer than a panel takes to slide away.
constexpr double CLOSING = 0.6;

} // namespace

const std::vector<ScreenTour::Visit>& ScreenTour::visits() {
    static const std::vector<Visit> all{
        {"game list and ranking",
         [](ScreenTour& tour) {
             tour.tap("btnPlayGames");
             tour.require(tour.waitFor("btnRanking", 5));
             tour.wait(CLOSING);
             tour.tap("btnRanking");
             // The game list is still open behind the ranking and has a "btnClose" too, so the
             // parent's name tells the two buttons apart.
             tour.require(tour.waitFor("rankingPanel/btnClose", 5));
             tour.wait(CLOSING);
             tour.tap("rankingPanel/btnClose");
             tour.require(tour.waitUntilGone("rankingPanel", 5));
             tour.tap("gameList/btnClose");
             tour.waitUntilFree();
         }},
        {"inventory", [](ScreenTour& tour) { tour.openAndClose("btnInventory", "btn_close", "btn_close"); }},
        {"buddies", [](ScreenTour& tour) { tour.openAndClose("btnBuddy", "Buddy/btn_close", "Buddy/btn_close"); }},
        {"settings", [](ScreenTour& tour) { tour.openAndClose("btnSetting", "btn_save", "btn_cancel"); }},
        {"ID phone",
         [](ScreenTour& tour) {
             const auto own = screens::selfAvatar();
             if (!own)
                 tour.cannotGoOn("the player has no avatar to tap");
             const Point feet = placeOf(own->name());
             // The tap goes 50 above the avatar's position: for feet at (700, 600) it lands at
             // (700, 550), higher up on the screen.
             tour.tap(feet.x, feet.y - 50);
             tour.require(tour.waitFor("MyIDFone/btn_close", 5));
             tour.wait(CLOSING);
             tour.tap("MyIDFone/btn_close");
             tour.waitUntilFree();
         }},
        {"map to the shop", [](ScreenTour& tour) { tour.travel("btnShop", GlobalConst::ROOM_SHOP); }},
        {"shop", [](ScreenTour& tour) { tour.openAndClose("btnShopRoom", "ShopTab", "btn_close"); }},
        {"map to the game centre", [](ScreenTour& tour) { tour.travel("btnGame", GlobalConst::ROOM_GAMECENTER); }},
    };
    return all;
}

void ScreenTour::tour() {
    for (const Visit& visit : visits()) {
        // Adds the visit's name to a failure recorded while it runs, since the helpers are shared
        // and their own lines would not tell which screen it was.
        SCOPED_TRACE(visit.name);
        visit.go(*this);
    }
}

void ScreenTour::forEachSeed(std::string_view name, double seconds,
                             const std::function<void(std::uint64_t seed)>& play) {
    const FuzzRun run(name, seconds);
    for (std::uint64_t seed = run.seed();; ++seed) {
        // Printed first, so that a crash names its seed too; that seed then comes first when repeated.
        std::cerr << name << " with VESKO_FUZZ_SEED=" << seed << std::endl;
        SCOPED_TRACE(testing::Message() << "VESKO_FUZZ_SEED=" << seed);
        renewApp();
        // Must follow renewApp(), which seeds chance with 1 and would overwrite this seed.
        chance().seed(seed);
        stopped = false;
        try {
            play(seed);
        } catch (const std::exception& error) {
            // Caught inside the loop, while the trace above is still in scope, so that a failed
            // require() is reported together with its seed.
            ADD_FAILURE() << error.what();
        }
        EXPECT_TRUE(noFaults());
        // Tested after the play, so at least one seed runs however short the time. Stopping at the
        // first failure leaves the failing seed as the last one printed.
        if (HasFailure() || run.over())
            break;
    }
}

void ScreenTour::waitUntilFree() {
    require(waitUntil([] { return engine().dialogCount() == 0 && worldIsFree(); }, 10));
    wait(CLOSING);
}

void ScreenTour::travel(std::string_view button, std::string_view room) {
    tap("btnMap");
    require(waitFor(std::string("worldMap/") + std::string(button), 5));
    wait(CLOSING);
    tap(std::string("worldMap/") + std::string(button));
    waitInRoom(room);
}

void ScreenTour::expectOnAWorkingLandingPage() {
    openLandingPage();
    EXPECT_FALSE(sees("hud") || sees("room") || sees("chat") || sees("loadingCover"));
    EXPECT_EQ(engine().dialogCount(), 0);
    EXPECT_FALSE(engine().loggedIn() || engine().currentRoom() || screens::selfAvatar());
    // A sound that does not loop may still be ringing out. One that loops passes only if its name
    // contains BgmWonders.
    for (const auto& channel : mixer().playing())
        EXPECT_TRUE(!channel->loops() || channel->sound().name().find(VcSound::BgmWonders) != std::string::npos)
            << channel->sound().name() << " plays on the landing page";
}

// `shown` and `closer` may differ: the settings count as open once "btn_save" is in sight, but are
// closed with "btn_cancel", so the visit does not press save.
void ScreenTour::openAndClose(std::string_view opener, std::string_view shown, std::string_view closer) {
    tap(opener);
    require(waitFor(shown, 5));
    wait(CLOSING);
    tap(closer);
    waitUntilFree();
}

} // namespace vesko
