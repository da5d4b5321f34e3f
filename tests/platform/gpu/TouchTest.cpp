/*
 * Sends touches through a stage and checks which display object each one reaches. Most cases ask
 * `hitTest` directly through `hitAt`; the others press and release by finger id and read either
 * the log kept by a listener on the stage or a count of button triggers. Patches are 100 by 100
 * and start at the origin, so the expected names follow from the offsets that a test sets.
 */
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/LiveCounts.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

class Touches : public StageTest {
protected:
    Touches() {
        stage().setName("stage");
        // The stage hears what bubbles up from its children, unless a listener below stops it. The
        // phase's numeric value picks the letter, so finger 1 beginning on "left" adds "B1:left ".
        stage().addEventListener(DisplayEvent::TOUCH, &owner, [this](const Touch& touch) {
            heard += fmt::format("{}{}:{} ", "BME"[static_cast<int>(touch.phase)], touch.id, touch.target->name());
        });
    }

    /// Fully transparent, which makes no difference to a finger.
    static std::shared_ptr<Image> addPatch(Sprite& parent, std::string name) {
        auto patch = parent.addNew<Image>(plainTexture(100, 100, 0));
        patch->setName(std::move(name));
        return patch;
    }

    static std::string hitAt(double x, double y) { return stage().hitTest({x, y})->name(); }

    std::string heard;
};

TEST_F(Touches, HitTheTopmostVisibleTouchableRectangle) {
    addPatch(stage(), "below");
    const auto group = stage().addNew<Sprite>();
    const auto top = addPatch(*group, "top");
    addPatch(*group, "far")->setX(300);

    EXPECT_EQ(hitAt(50, 50), "top");
    EXPECT_EQ(hitAt(200, 50), "stage");
    group->setClipRect(Rect{0, 0, 40, 100});
    EXPECT_EQ(hitAt(50, 50), "below");
    top->setVisible(false);
    // This point lies inside the clip, so only the hidden patch can send the touch on to "below".
    EXPECT_EQ(hitAt(10, 10), "below");
    top->setVisible(true);
    group->setTouchable(false);
    EXPECT_EQ(hitAt(10, 10), "below");
}

TEST_F(Touches, ASpriteThatCatchesTouchesTakesThoseThatMissItsChildrenWithinItsBounds) {
    addPatch(stage(), "below")->setX(150);
    const auto panel = stage().addNew<Sprite>();
    panel->setName("panel");
    addPatch(*panel, "picture")->setTouchable(false);
    addPatch(*panel, "button")->setPosition(100, 100);
    addPatch(*panel, "hidden")->setVisible(false);
    panel->childByName("hidden")->setX(300);

    // "below" covers x from 150 to 250, the button 100 to 200 both ways, and the hidden patch x
    // from 300 to 400. The panel's bounds thus run to x = 400, and 450 misses them.
    EXPECT_EQ(hitAt(50, 50), "stage");
    EXPECT_EQ(hitAt(160, 50), "below");
    panel->setCatchesTouches(true);
    EXPECT_EQ(hitAt(50, 50), "panel");
    EXPECT_EQ(hitAt(160, 50), "panel") << "a gap between its children";
    EXPECT_EQ(hitAt(350, 50), "panel") << "its bounds hold hidden children too";
    EXPECT_EQ(hitAt(150, 150), "button");
    EXPECT_EQ(hitAt(450, 50), "stage");
    panel->setClipRect(Rect{0, 0, 100, 100});
    EXPECT_EQ(hitAt(160, 50), "below");
    panel->setVisible(false);
    EXPECT_EQ(hitAt(50, 50), "stage");
}

TEST_F(Touches, EachFingerKeepsItsTargetAndCanBeStopped) {
    addPatch(stage(), "left");
    const auto right = addPatch(stage(), "right");
    right->setX(100);
    right->addEventListener(DisplayEvent::TOUCH, &owner, [](Event& event, const Touch& touch) {
        if (touch.began())
            event.stopPropagation();
    });

    // A move with no press before it leaves nothing in the log.
    runtime().touch(1, TouchPhase::Moved, {10, 10});
    runtime().touch(1, TouchPhase::Began, {10, 10});
    runtime().touch(2, TouchPhase::Began, {150, 10});
    // The finger is over "right" by now, but its target was fixed when it began, so the log says
    // "M1:left".
    runtime().touch(1, TouchPhase::Moved, {150, 10});
    runtime().touch(2, TouchPhase::Ended, {500, 500});
    // This takes finger 1's target off the stage, so its end is reported on the stage itself.
    stage().removeChildren();
    runtime().touch(1, TouchPhase::Ended, {150, 10});

    EXPECT_EQ(heard, "B1:left M1:left E2:right E1:stage ");
}

TEST_F(Touches, ButtonTriggersOnlyOnAProperRelease) {
    const auto button = stage().addNew<Button>(plainTexture(100, 100));
    int triggers = 0;
    button->addEventListener(DisplayEvent::TRIGGERED, &owner, [&] { ++triggers; });
    const auto pressAndRelease = [&](Point end, const std::function<void()>& meanwhile) {
        triggers = 0;
        runtime().touch(0, TouchPhase::Began, {50, 50});
        EXPECT_EQ(triggers, 0);
        meanwhile();
        runtime().touch(0, TouchPhase::Ended, end);
        return triggers;
    };

    // The button ends at x = 100: a release 20 beyond its edge still counts, one 300 beyond does
    // not.
    EXPECT_EQ(pressAndRelease({120, 50}, [] {}), 1);
    EXPECT_EQ(pressAndRelease({400, 50}, [] {}), 0);
    EXPECT_EQ(pressAndRelease({50, 50}, [] { runtime().setActive(false), runtime().setActive(true); }), 0);
    EXPECT_EQ(pressAndRelease({400, 50}, [] { runtime().touch(0, TouchPhase::Began, {400, 50}); }), 0);
    EXPECT_FALSE(button->isPressed());
    // `button` keeps the object alive while it is off the stage, so it can be added again below.
    EXPECT_EQ(pressAndRelease({50, 50}, [&] { button->removeFromParent(); }), 0);
    EXPECT_FALSE(button->isPressed());
    stage().addChild(button);
    EXPECT_EQ(pressAndRelease({50, 50}, [&] { button->setEnabled(false); }), 0);
}

/// Owned by the stage alone, as a dialog is.
class ClosingPanel : public Sprite {
public:
    ClosingPanel(std::shared_ptr<Texture> face, std::string& log) : _log(log) {
        addNew<Button>(std::move(face))->addEventListener(DisplayEvent::TRIGGERED, this, &ClosingPanel::close);
        // The test runs for 2, past this delay of 1, so "late" would show in the log if the call
        // outlived its panel.
        frameClock().delayCall(this, 1, [this] { _log += "late"; });
    }

private:
    void close(Event& event) {
        removeChildren(true);
        removeFromParent(true);
        // Both removals are done by now, yet this still reads the panel and the button: they have
        // to stay alive until the handler returns.
        _log += fmt::format("closed {} {}", numChildren(), event.currentTargetAs<Button>()->width());
    }

    std::string& _log;
};

TEST_F(Touches, ButtonMayTearDownItsOwnPanel) {
    const LiveCounts before = LiveCounts::now();
    std::string log;
    stage().addNew<ClosingPanel>(plainTexture(40, 40), log);

    tap(20, 20);
    runFor(2);

    EXPECT_EQ(log, "closed 0 40");
    EXPECT_EQ(LiveCounts::now(), before);
}

} // namespace
} // namespace vesko
