/*
 * Checks the parts of the ghost game one at a time, without the game around them: the numbers from
 * the level file, the life of a ghost, the stage announcement and the bar with hearts and
 * counters. The tests let the frame clock run by set amounts and then compare exact values. The
 * fixture links that clock to a stage of its own, on which a ghost rises and leaves as it would in
 * play.
 */
#include "module/party/halloween2011/game/HalloweenGame2Config.h"
#include "module/party/halloween2011/game/HalloweenGhost.h"
#include "module/party/halloween2011/ui/HalloweenGameUI.h"
#include "module/party/halloween2011/ui/HalloweenStagePopup.h"
#include "platform/vg/Stage.h"
#include "support/AppTest.h"

namespace vesko::halloween {
namespace {

struct GhostPieces : AppTest {
    GhostPieces() {
        // Moves the stage on by one timeline frame every thirtieth of a second of the frame
        // clock's time.
        frameClock().repeatCall(owner, 1.0 / 30, [this] { stage->advanceFrame(); });
    }

    std::shared_ptr<vg::Stage> stage = std::make_shared<vg::Stage>();
};

TEST_F(GhostPieces, TheLevelFileMovesOnlyCompleteTunablesAlongClippedLines) {
    auto& config = HalloweenGame2Config::i();
    // Each broken entry must leave its default alone: monsterstay has an empty min, monsterhit a
    // word for its init, and stage is no tunable at all. For monfreq the min of 8 lies above the
    // max of 6, and the max wins. The qualification 2.9 is cut to 2, and the second level is not
    // used.
    config.setConfig(*XmlDocument::parse(R"(<any><level qualification="2.9">
        <time><init>10</init><add>2</add><min>5</min><max>14</max></time>
        <target><init>10</init><add>-2</add><min>5</min><max>14</max></target>
        <monfreq><init>1</init><add>1</add><min>8</min><max>6</max></monfreq>
        <monsterstay><init>9</init><add>1</add><min/><max>20</max></monsterstay>
        <monsterhit><init>soon</init><add>1</add><min>1</min><max>20</max></monsterhit>
        <stage><init>7</init><add>0</add><min>7</min><max>7</max></stage>
      </level><level qualification="9"/></any>)"));
    const auto values = [&] {
        return std::vector{config.time,        config.target,     config.monfreq,
                           config.monsterstay, config.monsterhit, config.stage};
    };
    EXPECT_EQ(config.qualification, 2);
    EXPECT_EQ(values(), (std::vector<double>{10, 10, 6, 4, 0.5, 0}));
    // One step from the first stage: 10 + 2 = 12 and 10 - 2 = 8.
    config.setVariable(2);
    EXPECT_EQ(values(), (std::vector<double>{12, 8, 6, 4, 0.5, 0}));
    config.stage = 5;
    // Without an argument the stage from the config counts. Four steps would give 18 and 2, which
    // are clipped to 14 and 5.
    config.setVariable();
    EXPECT_EQ(values(), (std::vector<double>{14, 5, 6, 4, 0.5, 5}));
}

TEST_F(GhostPieces, AGhostThatIsLetGoReturnsAndStaysForWhatWasLeft) {
    const auto ghost = std::make_shared<HalloweenGhost>();
    std::string said;
    ghost->addEventListener(HalloweenGhost::GONE, &owner, [&] { said += "gone"; });
    ghost->addEventListener(HalloweenGhost::DESTROY, &owner, [&] { said += "destroy"; });
    ghost->count = 4;
    ghost->ghostScale = 0.6;
    ghost->setAppearDirection("LEFT");
    stage->addChild(ghost);
    EXPECT_EQ(ghost->scaleX(), -0.6);

    // A ghost can be held only once it has risen and is enabled, so this call is ignored.
    ghost->setHit(true);
    EXPECT_FALSE(ghost->hit()) << "still rising";
    runFrames(2 * 19);
    ASSERT_TRUE(ghost->enabled);

    runFor(1);
    ghost->setHit(true);
    runFor(0.5);
    // Of the 4 seconds, one second standing and half a second held leave 2.25, and the ghost has
    // been pulled up by 22.5.
    EXPECT_NEAR(ghost->count, 2.25, 1e-6);
    EXPECT_NEAR(ghost->y(), -22.5, 1e-6);

    ghost->setHit(false);
    // These 2.4 seconds are more than the 2.25 that were left and the ghost is still there, so the
    // way back down is not taken off its time. Half a second later it is gone.
    runFor(0.2 + 2.2);
    EXPECT_EQ(ghost->y(), 0);
    EXPECT_TRUE(ghost->enabled);
    runFor(0.5);
    // Leaving by itself sends GONE alone and not DESTROY, and the ghost has taken itself off the
    // stage.
    EXPECT_EQ(said, "gone");
    EXPECT_EQ(ghost->parent(), nullptr);
}

TEST_F(GhostPieces, AnAnnouncementTakesLongerOnceThereIsPraise) {
    const auto popup = std::make_shared<HalloweenStagePopup>();
    int frames = 0;
    std::vector<int> lengths;
    popup->addEventListener(HalloweenStagePopup::NEXT, &owner, [&] { lengths.push_back(frames); });
    for (const int number : {1, 12}) {
        popup->start(number);
        // The loop sets frames back to 1 for each announcement and runs past the longer one of
        // 168, so the first is over before the second starts, and a NEXT sent twice would add a
        // third length.
        for (frames = 1; frames < 200; ++frames)
            runFrames(1);
    }
    EXPECT_EQ(lengths, (std::vector{90, 168}));
}

TEST_F(GhostPieces, TheHudShowsEachModesPiecesAndLostHeartsStayLost) {
    HalloweenGameUI hud;
    // Each text lists the visible pieces in child order as name@x. The hearts have no class name
    // and are written as "hearts". One hud goes through all the modes, so a piece left over from
    // the mode before would show up.
    const std::pair<int, std::string_view> modes[] = {
        {2, "hearts@740 HalloweenGameTimer@13 GhostCount@103 "},
        {4, "KeyCount@13 "},
        {6, "HalloweenGameTimer@13 CandyCount@103 "},
        {7, ""},
    };
    for (const auto& [mode, expected] : modes) {
        hud.setGame(mode);
        std::string shown;
        for (const auto& piece : hud.children()) {
            if (piece->visible())
                shown +=
                    (piece->className().empty() ? "hearts" : piece->className()) + "@" + formatNumber(piece->x()) + " ";
        }
        EXPECT_EQ(shown, expected);
    }

    hud.setTotalLife(5);
    hud.setLife(3);
    // Lets the two lost hearts fade out. Raising the life to 4 afterwards must not bring the
    // fourth one back.
    runFor(0.5);
    hud.setLife(4);
    std::vector<double> alphas;
    for (const auto& heart : std::static_pointer_cast<vg::Container>(hud.childAt(0))->children())
        alphas.push_back(heart->alpha());
    EXPECT_EQ(alphas, (std::vector<double>{1, 1, 1, 0, 0}));
}

} // namespace
} // namespace vesko::halloween
