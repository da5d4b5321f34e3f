#include "module/fashionshow/PoseHereIndicator.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/TextField.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

#include <set>

namespace vesko {
namespace {

using testing::Each;
using testing::Not;

/// Whole shows on the stand-in, with its scripted host and contestants, from the lobby to the standings.
class WholeShow : public WorldJourney {
protected:
    static constexpr double SHOW_PATIENCE = 120;

    /// Strikes the pose that the marker asks for, at the spot, as the flash goes.
    void strikeThePose(PoseHereIndicator& marker) {
        tap(marker.x(), marker.y());
        require(waitUntil([] { return find("poseIcon0") && find("poseIcon0")->touchable(); }, 10));
        wait(2.95);
        tap("poseIcon" + std::to_string(marker.pose()));
        require(waitUntil([&] { return !marker.poseActive(); }, 5));
    }

    /// The star balance on the player's own ID phone, fetched anew as it opens.
    int starsOnIDFone(std::string_view own) {
        standIn.clearReceived();
        const Point feet = placeOf(own);
        tap(feet.x, feet.y - 50);
        require(waitUntil([&] { return !standIn.received("usr.gfb").empty(); }, 10));
        require(waitUntil(
            [] {
                const auto card = find<Sprite>("MyIDFone");
                return card && card->y() == 150 && !textOf("MyIDFone/txt_star").empty();
            },
            10));
        wait(0.5);
        std::string digits = textOf("MyIDFone/txt_star");
        std::erase(digits, ',');
        return std::stoi(digits);
    }

    /// The stars that the standings give the player, as its row says.
    static int starsOfRow(std::string_view name) {
        for (int row = 0; row < 10; ++row) {
            const std::string entry = "entry" + std::to_string(row);
            if (sees(entry + "/playerName") && textOf(entry + "/playerName") == name)
                return std::stoi(textOf(entry + "/totalStarsEarned"));
        }
        ADD_FAILURE() << name << " has no row in the standings";
        return 0;
    }

    /// Leaves through the exit button, back to the game centre.
    void leaveShow() {
        tap("finalResultOkButton");
        tap("exitShowButton");
        require(waitFor("_yesButton"));
        tap("_yesButton");
        waitInRoom(GlobalConst::ROOM_GAMECENTER);
    }

    std::vector<int> posePoints() const {
        std::vector<int> points;
        for (const auto& request : standIn.received("fs.gv.ps"))
            points.push_back(request.number("in1"));
        return points;
    }
};

TEST_F(WholeShow, AContestantPosesUntilOutOrTheEndAndGetsTheStarsOfItsRow) {
    enterWorld();
    const int before = starsOnIDFone("mia");
    openShowLobby();
    require(waitForText("jules"));
    tap("row0/joinButton");
    require(waitFor("exitShowButton", SHOW_PATIENCE));
    // The show's record has come once the screen says what the show is waiting for.
    require(waitUntil(
        [] {
            const auto status = find<TextField>("smallStatusText");
            return status && !status->text().empty();
        },
        SHOW_PATIENCE));
    shot("whole-contestant-waiting");

    // Every pose asked for is struck, until the player is out or the show is over.
    const auto asked = [] {
        const auto marker = find<PoseHereIndicator>("poseMarker");
        return marker && marker->poseActive() ? marker : nullptr;
    };
    int poses = 0;
    while (!sees("finalResultOkButton")) {
        require(waitUntil([&] { return asked() || sees("finalResultOkButton"); }, 3 * SHOW_PATIENCE));
        const auto marker = asked();
        if (!marker)
            break;
        strikeThePose(*marker);
        if (++poses == 1)
            shot("whole-contestant-posing");
    }
    shot("whole-contestant-standings");
    EXPECT_TRUE(seesText("mia"));
    EXPECT_GE(poses, 4);
    EXPECT_EQ(posePoints().size(), static_cast<std::size_t>(poses));
    EXPECT_THAT(posePoints(), Each(Not(0)));
    const int earned = starsOfRow("mia");
    EXPECT_GT(earned, 0);
    leaveShow();
    EXPECT_EQ(starsOnIDFone("mia"), before + earned) << "the balance before the show and the stars of mia's row";
}

TEST_F(WholeShow, AHostStartsChoosesJudgesAndGetsTheStarsOfAJudge) {
    enterWorld();
    const int before = starsOnIDFone("mia");
    openShowLobby();
    tap("hostFashionShow");
    require(waitFor("startButton", SHOW_PATIENCE));
    require(waitUntil([] { return find("startButton")->touchable(); }, SHOW_PATIENCE));
    shot("whole-host-ready");
    tap("startButton");

    for (int round = 1; round <= 2; ++round) {
        require(waitFor("themeSelectionPanel", SHOW_PATIENCE));
        wait(0.5);
        shot("whole-host-themes-" + std::to_string(round));
        const auto panel = find<Sprite>("themeSelectionPanel");
        std::shared_ptr<DisplayObject> choice;
        for (const auto& child : panel->children()) {
            if (child->visible() && child->touchable() && child->hasEventListener(DisplayEvent::TOUCH))
                choice = child;
        }
        ASSERT_TRUE(choice);
        tap(choice->stageBounds().center().x, choice->stageBounds().center().y);
        require(waitUntilGone("themeSelectionPanel"));
        if (round == 1) {
            // What the judge watches while the others dress, pose and win.
            require(waitForText("Posing Will Start In", SHOW_PATIENCE));
            shot("whole-host-scores");
            require(waitForText("Time Left:", SHOW_PATIENCE));
            shot("whole-host-posing");
            require(waitForText("Winners For Round 1:", 2 * SHOW_PATIENCE));
            wait(4.5);
            shot("whole-host-winners");
        }
    }
    require(waitForText("Final Theme Is:", 2 * SHOW_PATIENCE));
    wait(3.5);
    shot("whole-host-final-theme");
    EXPECT_EQ(standIn.received("fs.thm.sl.id").size(), 2u);
    // The winners are cheered, and the final names one winner: the standings tell the rest.
    bool cheered = false;
    std::set<std::string> named;
    require(waitForText("Final Winner Is:", 3 * SHOW_PATIENCE));
    // The name gives way to a copy of the winner, which wears it as its tag.
    const auto nameText = find<TextField>("midText");
    ASSERT_TRUE(nameText);
    wait(4.5);
    shot("whole-host-final-winner");
    require(waitUntil(
        [&] {
            cheered = cheered || std::ranges::any_of(mixer().playing(), [](const auto& channel) {
                          return channel->sound().name() == "applause";
                      });
            if (!nameText->text().empty())
                named.insert(nameText->text());
            return sees("finalResultOkButton");
        },
        SHOW_PATIENCE));
    shot("whole-host-standings");
    EXPECT_TRUE(cheered);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(textOf("entry0/playerName"), *named.begin());
    EXPECT_EQ(textOf("entry0/result"), "Winner");
    EXPECT_EQ(textOf("entry1/result"), "Runner Up");
    EXPECT_EQ(textOf("judgeText"), "Host mia receives 25 Stars and 10 Judge Points.");
    EXPECT_TRUE(standIn.received("fs.gv.ps").empty());
    leaveShow();
    EXPECT_EQ(starsOnIDFone("mia"), before + 25) << "the balance before the show and the judge's stars";
}

} // namespace
} // namespace vesko
