#include "module/Screens.h"
#include "module/world/World.h"
#include "platform/core/Number.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "support/ProcessMemory.h"
#include "support/journey/ScreenTour.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vesko {
namespace {

/// `usual`, or the number in the environment variable `name`, for a quicker look or a longer one.
int tunable(const char* name, int usual) {
    const char* setting = std::getenv(name);
    const double asked = setting ? toNumber(setting) : NOT_A_NUMBER;
    return asked >= 1 ? toInt(asked) : usual;
}

/// How often a loop goes round.
int rounds(int usual) {
    return tunable("VESKO_GROWTH_ROUNDS", usual);
}

double megabytes(long bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

class Growth : public ScreenTour {
protected:
    /// Long enough for whatever a closing or a logout lets go of to be gone, and for every picture on its way to land.
    void settle() {
        wait(2);
        require(awaitDownloads());
    }

    /// So many players, each of a name not seen before, enter the room in the looks of the stand-in's accounts in
    /// turn, and stay until every one of them is drawn.
    std::vector<std::string> crowdIn(int count) {
        const std::vector<devserver::Element>& accounts = standIn.world().section("accounts").children();
        std::vector<std::string> names;
        for (int place = 0; place < count; ++place, ++_arrived) {
            const std::string& look = accounts[_arrived % accounts.size()].attribute("name");
            devserver::Account player = *standIn.world().findAccount(look);
            player.name = fmt::format("visitor{}", _arrived);
            const int x = 100 + _arrived * 37 % 800;
            standIn.push(devserver::Element("rm.jn.usr")
                             .with("rn", GlobalConst::ROOM_GAMECENTER)
                             .wrap("usr", player.toElement(x, 600)));
            names.push_back(player.name);
        }
        require(waitUntil([&] {
            const AvatarRegistry& present = screens::world()->getUserAvatarList();
            return std::ranges::all_of(names, [&](const std::string& name) {
                const auto avatar = present.find(name);
                return avatar != present.end() && avatar->second->loaded();
            });
        }));
        return names;
    }

    void crowdOut(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            standIn.push(devserver::Element("rm.lf.usr").with("id", name).with("rn", GlobalConst::ROOM_GAMECENTER));
        require(waitUntil([] { return screens::world()->getUserAvatarList().size() == 1; }));
        settle();
    }

private:
    int _arrived = 0;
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

TEST_F(Growth, PlayersWhoLeaveTakeWhatTheyUsedWithThem) {
    // The records of work that ended with a player are swept in batches, so some of them are still there.
    constexpr long MOST_KEPT_PER_PLAYER = 1024;
    const int arrivals = tunable("VESKO_GROWTH_ARRIVALS", 300);
    enterWorld();
    // Each look once, so that its sheets are in the cache that keeps them for the next to wear them.
    crowdOut(crowdIn(static_cast<int>(standIn.world().section("accounts").children().size())));
    const LiveCounts countsBefore = LiveCounts::now();
    const ProcessMemory before = ProcessMemory::now();

    const std::vector<std::string> crowd = crowdIn(arrivals);
    const ProcessMemory full = ProcessMemory::now();
    crowdOut(crowd);
    const ProcessMemory after = ProcessMemory::now();

    const auto figures = fmt::format("held {:.1f} MB before, {:.1f} MB with {} players, {:.1f} MB after they left",
                                     megabytes(before.held), megabytes(full.held), arrivals, megabytes(after.held));
    EXPECT_EQ(LiveCounts::now(), countsBefore);
    EXPECT_LE(after.heapInUse - before.heapInUse, arrivals * MOST_KEPT_PER_PLAYER)
        << megabytes(before.heapInUse) << " MB in use before, " << megabytes(after.heapInUse) << " MB after";
    // Of what the crowd took from the system, the heap keeps the pages on which a small block is still in use.
    if (ProcessMemory::heldFallsWhenFreed()) {
        EXPECT_LE(after.held - before.held, (full.held - before.held) / 4) << figures;
    }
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
