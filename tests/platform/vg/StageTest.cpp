/*
 * Tests the display tree from the stage down: pointer picking, buttons, frame events, the count of
 * visible changes, and drawing with filters and blending. Most tests share one small scene and act
 * on it through the stage, which passes on the pointer and the frames and hears the events of its
 * descendants. The last tests need no stage and use a container or a drawing directly.
 */
#include "platform/vg/Stage.h"

#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"
#include "platform/vg/Drawing.h"
#include "platform/vg/Picture.h"
#include "platform/vg/TextField.h"
#include "support/TestSymbol.h"

#include <gtest/gtest.h>

namespace vesko::vg {
namespace {

class LiveTree : public testing::Test {
protected:
    LiveTree() {
        // The panel covers 0 to 100 both ways, with the button at 10 to 30 on it. The ball,
        // centred at 50,50 with radius 40, lies on top and covers part of the button.
        stage->addChild(symbolFrom(R"svg(
            <svg name="scene">
              <g name="panel">
                <rect width="100" height="100"/>
                <g name="ok" kind="button" transform="translate(10 10)"><rect width="20" height="20"/></g>
              </g>
              <g name="ball" frames="3" transform="translate(50 50)"><circle r="40"/></g>
            </svg>)svg"));
        scene = stage->childByName<Sprite>("scene");
        // Clicks of all parts reach this listener on the stage, and the target tells which part
        // was picked.
        stage->addEventListener(CLICK, &owner,
                                [this](Event& event) { clicked = event.targetAs<DisplayObject>()->name(); });
        stage->setName("stage");
    }

    std::string click(Point down, Point up) {
        // Stays so if the two pointer calls raise no click.
        clicked = "nothing";
        stage->pointerDown(down);
        stage->pointerUp(up);
        return clicked;
    }
    std::string click(Point point) { return click(point, point); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> scene;
    Object owner;
    std::string clicked;
};

TEST_F(LiveTree, ThePointerPicksTheTopmostPaintedPartThatTakesIt) {
    const auto ball = scene->childByName("ball");
    const auto panel = scene->childByName<Sprite>("panel");
    // 28,28 is about 31 from the ball's centre and so inside it, over the button too. 12,12 and
    // 88,88 are about 54 away, which leaves them to the button and the panel.
    EXPECT_EQ(click({28, 28}), "ball");
    EXPECT_EQ(click({12, 12}), "ok");
    EXPECT_EQ(click({88, 88}), "panel");
    EXPECT_EQ(click({200, 0}), "stage");
    EXPECT_EQ(click({12, 12}, {88, 88}), "nothing");
    // The ball's box runs from 10 to 90 and holds 88,88; with true the painted circle is tested
    // instead.
    EXPECT_TRUE(ball->hitTestPoint({88, 88}));
    EXPECT_FALSE(ball->hitTestPoint({88, 88}, true));

    ball->setPointerEnabled(false);
    EXPECT_EQ(click({28, 28}), "ok");
    // The panel now answers for its children, so the button under the pointer is no longer picked
    // itself.
    panel->setPointerChildren(false);
    EXPECT_EQ(click({28, 28}), "panel");
    panel->setVisible(false);
    EXPECT_EQ(click({28, 28}), "stage");
}

TEST_F(LiveTree, AButtonIsDownWhileThePointerIsOnItAndMayTearItsSceneDown) {
    // A weak reference, so that the test does not keep alive the button whose end it checks.
    Weak<Button> button = scene->childByName<Sprite>("panel")->childByName<Button>("ok");
    int rollOuts = 0;
    button.get()->addEventListener(ROLL_OUT, &owner, [&] { ++rollOuts; });
    button.get()->addEventListener(CLICK, &owner, [&] {
        // Drops the owners of the whole scene while the button is still raising its click.
        scene.reset();
        stage->removeChildren();
    });

    stage->pointerDown({12, 12});
    EXPECT_TRUE(button.get()->isDown());
    stage->pointerMove({95, 95});
    EXPECT_FALSE(button.get()->isDown());
    EXPECT_EQ(rollOuts, 1);
    // The press began on the button and ends on it, so it counts as a click although the pointer
    // left in between.
    stage->pointerUp({12, 12});
    EXPECT_FALSE(button);
}

TEST_F(LiveTree, OnlyWhatIsOnTheStageHearsOfItAndPlays) {
    const auto ball = scene->childByName<Clip>("ball");
    std::string story;
    ball->addEventListener(ADDED_TO_STAGE, &owner, [&] { story += "added "; });
    ball->addEventListener(ENTER_FRAME, &owner, [&] { story += fmt::format("{} ", ball->currentFrame()); });
    stage->addEventListener(REMOVED, &owner, [&] { story += "removed "; });

    stage->advanceFrame();
    scene->removeFromParent();
    stage->advanceFrame();
    stage->addChild(scene);
    stage->addChild(scene);
    stage->advanceFrame();
    stage->advanceFrame();
    // The ball moves to frame 2, then misses a turn while off the stage. Adding the scene a second
    // time raises nothing, and after frame 3 the clip of three frames wraps to 1.
    EXPECT_EQ(story, "2 removed added 3 1 ");
}

TEST_F(LiveTree, EveryChangeThatShowsMovesTheStagesCountAndNothingElseDoes) {
    stage->addChild(symbolFrom(R"svg(
        <svg name="moving" frames="4"><g name="part" keys="1 x=0; 4 x=30 in"><rect width="5" height="5"/></g></svg>)svg"));
    stage->addChild(symbolFrom(R"svg(
        <svg name="still" frames="4"><g keys="1 x=0; 4 x=0"><rect width="5" height="5"/></g></svg>)svg"));
    const auto moving = stage->childByName<Clip>("moving");
    const auto ball = scene->childByName("ball");
    const auto button = scene->childByName<Sprite>("panel")->childByName<Button>("ok");
    const auto text = std::make_shared<TextField>(50, 20);
    const auto drawing = std::make_shared<Drawing>();
    scene->addChild(text);
    scene->addChild(drawing);
    struct Case {
        const char* name;
        std::function<void()> change;
        /// Doing it again is no change.
        bool settles = true;
    };
    // The cases run in this order on the same objects, each on what the last one left: there must
    // be a figure before "cleared" can change anything.
    const std::vector<Case> changes{
        {"x", [&] { ball->setX(7); }},
        {"position", [&] { ball->setPosition(8, 9); }},
        {"scale", [&] { ball->setScaleY(2); }},
        {"width", [&] { ball->setWidth(30); }},
        {"rotation", [&] { ball->setRotation(15); }},
        {"alpha", [&] { ball->setAlpha(0.5); }},
        {"hidden", [&] { ball->setVisible(false); }},
        {"blend mode", [&] { ball->setBlendMode(BlendMode::Add); }},
        {"filters", [&] { ball->setFilters({GlowFilter{}}); }},
        {"pressed", [&] { button->setDown(true); }},
        {"text", [&] { text->setText("Boo"); }},
        {"drawn on",
         [&] {
             drawing->fillRect({0, 0, 4, 4}, 0xFF0000);
         },
         false},
        {"cleared", [&] { drawing->clear(); }},
        {"to the front", [&] { scene->addChild(ball); }},
        {"removed", [&] { scene->removeChild(text.get()); }},
        {"a moving clip played", [&] { moving->play(), stage->advanceFrame(); }, false},
    };
    // Static, so that the listener can reach it without a capture.
    static int heard = 0;
    stage->setOnChange([] { ++heard; });
    for (const Case& each : changes) {
        const std::uint64_t before = stage->changes();
        const int heardBefore = heard;
        each.change();
        EXPECT_NE(stage->changes(), before) << each.name;
        // The listener is called once for each step of the count, also when one change moves it by
        // several.
        EXPECT_EQ(heard - heardBefore, static_cast<int>(stage->changes() - before)) << each.name;
        if (each.settles) {
            const std::uint64_t after = stage->changes();
            each.change();
            EXPECT_EQ(stage->changes(), after) << each.name << " again";
        }
    }

    moving->stop();
    const std::uint64_t still = stage->changes();
    // Eight frames take the clips of four frames round twice, so the jump back to the first frame
    // is covered too.
    for (int frame = 0; frame < 8; ++frame)
        stage->advanceFrame();
    EXPECT_EQ(stage->changes(), still) << "a stopped clip, and a playing one whose keys hold it still";
}

TEST(Container, AChildMayRemoveItselfOnHearingThatItIsRemoved) {
    Sprite parent;
    const auto child = std::make_shared<Sprite>();
    parent.addChild(child);
    int notices = 0;
    // The listener removes the child again while removeChildren() is still at work, which must
    // neither raise a second notice nor upset the loop.
    child->addEventListener(REMOVED, child.get(), [&] {
        ++notices;
        child->removeFromParent();
    });

    parent.removeChildren();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST(Drawing, IsHitByItsFiguresNotByTheBoxAroundThem) {
    Drawing drawing;
    drawing.fillRect({0, 90, 10, 10}, 0);
    // The line reaches 3 to either side. 50,52 is about 1.4 from its middle and 50,60 about 7,
    // though both lie in the box.
    drawing.strokeLine({{0, 0}, {100, 100}}, 6, 0);
    EXPECT_TRUE(drawing.hitTestPoint({5, 95}, true));
    EXPECT_TRUE(drawing.hitTestPoint({50, 52}, true));
    EXPECT_FALSE(drawing.hitTestPoint({50, 60}, true));
    EXPECT_TRUE(drawing.hitTestPoint({50, 60}));
}

TEST(Effects, GlowShadowColourMatrixAndAdditiveBlending) {
    Sprite scene;
    const auto square = std::make_shared<Drawing>();
    square->fillRect({10, 10, 10, 10}, 0xFF0000);
    scene.addChild(square);
    const auto shown = [&scene] { return rasterize(scene, {0, 0, 30, 30}); };

    square->setFilters({GlowFilter{.color = 0x00FF00, .blurX = 4, .blurY = 4, .strength = 5}});
    // A blur of 4 reaches 2 pixels beyond each edge, so the square at 10 to 20 shows from 8 to 22.
    EXPECT_EQ(shown().opaqueBounds(), (IntRect{8, 8, 14, 14}));
    EXPECT_EQ(shown().pixel(9, 15), GREEN);
    EXPECT_EQ(shown().pixel(10, 15), RED);

    // An angle of 90 points down: the unblurred shadow fills rows 13 to 22 and shows below the
    // square in the last three.
    square->setFilters({DropShadowFilter{.distance = 3, .angle = 90, .shade = {.color = 0, .blurX = 0, .blurY = 0}}});
    EXPECT_EQ(shown().opaqueBounds(), (IntRect{10, 10, 10, 13}));
    EXPECT_EQ(shown().pixel(15, 22), 0xFF000000);

    // Each five numbers make one channel from red, green, blue, alpha and a constant. Red becomes
    // 0, green the constant 16, blue the old red of 255, and alpha stays.
    square->setFilters({ColorMatrixFilter{{0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}});
    EXPECT_EQ(shown().pixel(15, 15), 0xFF0010FF);

    const auto beam = std::make_shared<Drawing>();
    beam->strokeLine({{0, 15}, {30, 15}}, 2, 0xFF0000);
    beam->setBlendMode(BlendMode::Add);
    scene.addChild(beam);
    // The beam covers rows 14 and 15, and its red is added to the 0010FF beneath, which gives
    // FF10FF.
    EXPECT_EQ(shown().pixel(15, 15), 0xFFFF10FF);
}

} // namespace
} // namespace vesko::vg
