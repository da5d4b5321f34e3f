/*
 * Checks where the engine puts dialogs, the loading cover and the message panel, and when the
 * world is active meanwhile. The tests drive the engine of ShellTest, let frames pass, and compare
 * the names on the stage and the logged lines with what they expect. logEvents() has to come
 * before the calls whose events count, and takeLog() empties the log between two steps. Some tests
 * skip startUp() because the behaviour has to hold without it.
 */
#include "ShellTest.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/TextField.h"

namespace vesko {
namespace {

using namespace EventType;

struct Dialogs : ShellTest {
    static std::shared_ptr<Sprite> dialog(std::string name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->setName(std::move(name));
        // The quad begins at x = -10, so the left edge of the dialog is not its origin, and its
        // broken size makes rounding visible.
        sprite->addNew<Quad>(300.6, 200.2, 0)->setX(-10);
        return sprite;
    }

    // Gives "title: message", or an empty string while no panel is on the stage.
    std::string shownMessage() const {
        const auto panel = stage.childAs<Sprite>("messagePanel");
        return panel ? panel->childAs<TextField>("titleTxt")->text() + ": " +
                           panel->childAs<TextField>("messageTxt")->text()
                     : "";
    }

    void pressMessageButton() {
        tap(stage.childAs<Sprite>("messagePanel")->childByName("btn")->stageBounds().center());
    }
};

TEST_F(Dialogs, AreCentredByTheirOwnSizeOrAGivenOne) {
    const auto sprite = dialog("a");
    engine.showDialog(sprite);
    // Across, (1024 - 300.6) / 2 = 361.7, plus 10 for the quad's offset, rounds to 372; down, (768
    // - 200.2) / 2 = 283.9 rounds to 284. With the given size of 1024 x 500 below, the same sum is
    // 0 + 10 and 134.
    EXPECT_EQ(sprite->position(), (Point{372, 284}));
    engine.showDialog(sprite, true, false, 1024, 500);
    EXPECT_EQ(sprite->position(), (Point{10, 134}));
    sprite->setPosition(1, 2);
    engine.showDialog(sprite, false);
    EXPECT_EQ(sprite->position(), (Point{1, 2}));
}

TEST_F(Dialogs, KeepTheWorldInactiveUntilTheLastHasGone) {
    startUp();
    enterRoom("Uptown");
    logEvents(LOADING_SHOW, LOADING_HIDE, WORLD_ACTIVE_ON, WORLD_ACTIVE_OFF, CHAT_ENABLED);
    const auto lower = dialog("lower");
    const auto upper = dialog("upper");

    engine.showDialog(lower);
    // The last argument brings the cover in between the two dialogs. The world was already
    // inactive, so WORLD_ACTIVE_OFF is logged once for both.
    engine.showDialog(upper, true, true);
    EXPECT_EQ(takeLog(), (Lines{"chat false", "WORLD_ACTIVE_OFF", "chat false", "LOADING_SHOW"}));
    EXPECT_EQ(onStage(), (Lines{"lower", "loadingCover", "upper"}));

    // With false the dialog leaves the stage but keeps its children. `lower` is still open, so the
    // world stays inactive.
    engine.hideDialog(false);
    EXPECT_EQ(takeLog(), Lines{"LOADING_HIDE"});
    EXPECT_EQ(upper->numChildren(), 1);

    engine.hideAllDialog();
    engine.hideDialog();
    // Two calls, the second with no dialog left, still give a single WORLD_ACTIVE_ON.
    EXPECT_EQ(takeLog(), (Lines{"LOADING_HIDE", "WORLD_ACTIVE_ON", "chat true", "chat true"}));
    EXPECT_EQ(lower->numChildren(), 0);
    EXPECT_EQ(onStage(), Lines{});
}

TEST_F(Dialogs, TheCoverAnswersASecondAfterStartUpAndThenTakesEveryTouch) {
    logEvents(VESKO_ENGINE_CACHE_DONE);
    engine.cache();
    // A second is 30 frames here, so the event must come with the 30th and not before.
    runFrames(29);
    EXPECT_EQ(log, Lines{});
    runFrames(1);
    EXPECT_EQ(log, Lines{"VESKO_ENGINE_CACHE_DONE"});
    engine.showLoading();
    // This early the cover does not appear yet, but the world is already inactive.
    EXPECT_EQ(onStage(), Lines{});
    EXPECT_FALSE(config.WORLD_ACTIVE());

    runFor(0.5);
    engine.showLoading(true);
    const auto cover = stage.childAs<Sprite>("loadingCover");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->childByName("backdrop")->visible());
    EXPECT_GE(cover->childByName("backdrop")->width(), 1024);

    engine.hideLoading();
    engine.showLoading();
    engine.showLoading();
    EXPECT_FALSE(cover->childByName("backdrop")->visible());
    EXPECT_TRUE(cover->contains(stage.hitTest({1, 767})));
    runFrames(5);
    const auto wheel = cover->childByName("wheel");
    // Five frames at 18 degrees each; the repeated showLoading() must not make the wheel turn
    // faster.
    EXPECT_DOUBLE_EQ(toDegrees(wheel->rotation()), 90);
    EXPECT_LT(distance(wheel->stageBounds().center(), {512, 384}), 0.01);

    // Each showing puts the wheel back in the middle and on top.
    wheel->setPosition(3, 4);
    cover->addNew<Quad>(1024, 768, 0);
    engine.showLoading();
    EXPECT_EQ(cover->children().back(), wheel);
    EXPECT_LT(distance(wheel->stageBounds().center(), {512, 384}), 0.01);
}

TEST_F(Dialogs, TheMessagePanelWorksBeforeStartUp) {
    logEvents(EventKey<>{"TRY_AGAIN"});
    engine.showGeneicPanel("NO CONNECTION", "We wouldn't connect", "TRY_AGAIN");
    runFor(0.3);
    ASSERT_EQ(shownMessage(), "NO CONNECTION: We wouldn't connect");
    EXPECT_LT(distance(stage.childByName("messagePanel")->stageBounds().center(), {512, 384}), 1);

    pressMessageButton();
    EXPECT_EQ(onStage(), Lines{});
    EXPECT_EQ(log, Lines{"TRY_AGAIN"});
}

TEST_F(Dialogs, OneMessageReplacesAnotherAndThePanelIsNeverDestroyed) {
    config.ASSET_MODE = AssetMode::FILES_EMBEDDED;
    startUp();
    logEvents(EventKey<>{"TRY_AGAIN"});
    // hideAllDialog() empties an ordinary dialog, as `lower` shows above. The panel has to keep
    // its text fields, because the next messages are written into them.
    engine.showGeneicPanel("", "");
    engine.hideAllDialog();

    engine.showGeneicPanel("NO CONNECTION", "We wouldn't connect", "TRY_AGAIN");
    // No event is named this time, so the button must not send the TRY_AGAIN of the replaced
    // message.
    engine.showGeneicPanel("ERROR", "Please, try again.");
    ASSERT_EQ(shownMessage(), "ERROR: Please, try again.");
    EXPECT_EQ(onStage(), (Lines{"loadingCover", "messagePanel"}));

    pressMessageButton();
    EXPECT_EQ(log, Lines{});
    EXPECT_TRUE(config.WORLD_ACTIVE());
}

} // namespace
} // namespace vesko
