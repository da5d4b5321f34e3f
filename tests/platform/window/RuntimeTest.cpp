/*
 * Exercises the runtime: launching, looping, drawing frames, keys, alerts and opening addresses.
 * Tests change something through runtime() or the stage and then read a trace: a string filled by
 * callbacks, a count such as framesDrawn, or pixels of the picture. The strings matter for their
 * order, since timers, frame clock and listeners may write to the same one.
 */
#include "platform/core/Timers.h"
#include "platform/gpu/Quad.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

using RuntimeInstance = StageTest;

TEST_F(RuntimeInstance, MakesTheRootAfterTheContextBeneathTheStartupPicture) {
    std::string steps;
    runtime().setStartupPicture(plainTexture(4, 3));
    runtime().addEventListener(Runtime::CONTEXT_CREATED, &owner, [&] { steps += "context "; });
    runtime().setRootFactory([&] {
        steps += "root";
        return std::make_shared<Quad>(1024, 768, 0x0000FF);
    });

    ASSERT_FALSE(runtime().launch());

    EXPECT_EQ(steps, "context root");
    // The 4 x 3 picture is stretched over the whole stage and lies above the root, so even the
    // last pixel is red until the picture is taken away.
    EXPECT_TRUE(hasColor(picture(), 1023, 767, 0xFF0000));
    runtime().setStartupPicture(nullptr);
    EXPECT_TRUE(hasColor(picture(), 1023, 767, 0x0000FF));
}

TEST_F(RuntimeInstance, LoopRunsTimersButNoFramesWhileStopped) {
    std::string steps;
    runtime().stop();
    // Registered first and due at once, yet it comes second: the frame clock stands still while
    // the runtime is stopped, and the timer has to start it again. Without that timer nothing
    // would call exit, and run would not return.
    frameClock().delayCall(owner, 0, [&] {
        steps += "frame";
        runtime().exit();
    });
    timers().after(owner, 50, [&] {
        steps += "timer ";
        runtime().start();
    });

    ASSERT_FALSE(runtime().run());
    EXPECT_EQ(steps, "timer frame");
}

TEST_F(RuntimeInstance, WhileStoppedTheLoopDrawsNothingAndMostlySleeps) {
    runtime().stop();
    timers().after(owner, 500, [] { runtime().start(); });
    frameClock().delayCall(owner, 0, [] { runtime().exit(); });

    ASSERT_FALSE(runtime().run());

    // A turn every tenth of a second, where a running loop would have taken thirty.
    EXPECT_LE(runtime().turns(), 8);
    EXPECT_EQ(runtime().framesDrawn(), 1) << "only the frame after the start";
}

TEST_F(RuntimeInstance, DrawsOnlyTheFramesThatChangeAndAnySpoiltPicture) {
    const auto box = stage().addNew<Quad>(10, 10, 0xFF0000);
    const std::vector<std::pair<const char*, std::function<void()>>> frames{
        {"the first", [] {}},
        {"unchanged", [] {}},
        {"moved", [&] { box->setX(20); }},
        {"the same place", [&] { box->setX(20); }},
        {"a start-up picture", [] { runtime().setStartupPicture(plainTexture(1024, 768, 0xFF00FF00)); }},
        {"the start-up picture gone", [] { runtime().setStartupPicture(nullptr); }},
        {"spoilt", [] { runtime().redrawNextFrame(); }},
        {"context lost", [] { runtime().loseContext(); }},
        {"unchanged again", [] {}},
    };
    std::string drawn;
    for (const auto& [name, change] : frames) {
        // showFrame may decide to draw nothing, so the count before and after tells which changes
        // led to a drawing. Setting x to 20 again is no change, while a lost context asks for a
        // new frame although no object moved.
        const long before = runtime().framesDrawn();
        change();
        ASSERT_FALSE(runtime().showFrame());
        if (runtime().framesDrawn() > before)
            drawn += std::string(drawn.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(drawn, "the first, moved, a start-up picture, the start-up picture gone, spoilt, context lost");
    // The last drawing followed the loss of the context, so the box must have come back at its new
    // place.
    EXPECT_TRUE(hasColor(picture(), 25, 5, 0xFF0000));
}

TEST_F(RuntimeInstance, TheWindowShowsANativeFieldComeAndGoHoweverItGoes) {
    // static, so that the lambda below can use it without a capture.
    static constexpr IntRect BOX{100, 100, 200, 30};
    auto field = std::make_shared<NativeTextField>();
    field->setViewPort(toRect(BOX));
    field->setText("Hello");
    // The window draws a frame only when the look has changed since the one that it shows.
    const auto shown = [] {
        EXPECT_FALSE(runtime().showFrame());
        return !inkedArea(runtime().shownPicture(), BOX).empty();
    };
    ASSERT_FALSE(shown());
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> steps{
        {"attached", [&] { field->attach(); }, true},       {"hidden", [&] { field->setVisible(false); }, false},
        {"shown", [&] { field->setVisible(true); }, true},  {"detached", [&] { field->detach(); }, false},
        {"attached again", [&] { field->attach(); }, true}, {"destroyed", [&] { field.reset(); }, false},
    };
    // No redraw is asked for here: a step that did not report its change would leave the old
    // picture in the window. The last step drops a field that is still attached, so its
    // destruction alone has to clear the picture.
    for (const auto& [name, step, inked] : steps) {
        step();
        EXPECT_EQ(shown(), inked) << name;
    }
}

TEST_F(RuntimeInstance, BackKeyEndsTheAppUnlessPrevented) {
    runtime().addEventListener(Runtime::KEY_DOWN, &owner, [](Event& event) { event.preventDefault(); });
    runtime().pressKey(Key::Back);
    EXPECT_FALSE(runtime().exited());

    // With the preventing listener gone the same key ends the app, while Menu shows that not every
    // key does.
    runtime().removeEventListeners(&owner);
    runtime().pressKey(Key::Menu);
    EXPECT_FALSE(runtime().exited());
    runtime().pressKey(Key::Back);
    EXPECT_TRUE(runtime().exited());
}

TEST_F(RuntimeInstance, AlertTakesEveryTouchUntilItIsAnswered) {
    std::string heard;
    stage().addEventListener(DisplayEvent::TOUCH, &owner, [&] { heard += "stage "; });
    NativeOverlay& overlay = runtime().overlay();

    for (const char* answer : {"Yes", "No"}) {
        for (const char* which : {"replaced", "shown"}) {
            // The second alert takes the place of the first, whose callback is then never called.
            // which is captured by value, because the loop is over when the answer comes.
            overlay.showAlert(owner, {"Title", "Message", "Yes", "No"},
                              [&heard, which](int button) { heard += fmt::format("{} {} ", which, button); });
        }
        // Beside the alert: this tap must neither answer it nor reach the stage, whose listener
        // would add to heard.
        tap(5, 5);
        const Point button = overlay.alertLayer().childAs<Sprite>("alert")->childByName(answer)->stageBounds().center();
        tap(button.x, button.y);
        EXPECT_FALSE(overlay.alertShown());
    }
    // The callback gets the place of the button among the labels, counted from 0.
    EXPECT_EQ(heard, "shown 0 shown 1 ");
}

TEST_F(RuntimeInstance, OpensOnlyWebAddresses) {
    EXPECT_FALSE(runtime().openAddress(Address("file:///etc/passwd")));
    EXPECT_TRUE(runtime().openAddress(Address("https://example.org").path("/terms.html")));
    // The refused file address leaves no entry behind.
    EXPECT_EQ(runtime().openedAddresses(), std::vector<std::string>{"https://example.org/terms.html"});
}

} // namespace
} // namespace vesko
