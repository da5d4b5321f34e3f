#include "drive/Interpreter.h"
#include "platform/bitmap/Png.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeTextField.h"
#include "support/StageTest.h"

#include <cstdio>
#include <sstream>
#include <thread>

namespace vesko {
namespace {

using namespace std::chrono_literals;

class Commands : public StageTest {
protected:
    static std::string run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        drive::Interpreter(output, 1000).run(input);
        return output.str();
    }

    /// A panel with one button, "ok", of 50 x 20.
    std::shared_ptr<Sprite> addPanel(const std::string& name, double x) {
        const auto panel = stage().addNew<Sprite>();
        panel->setName(name);
        panel->setX(x);
        const auto button = panel->addNew<Button>(plainTexture(50, 20));
        button->setName("ok");
        button->addEventListener(DisplayEvent::TRIGGERED, &owner, [this, name] { heard += name + " "; });
        return panel;
    }

    std::string heard;
};

TEST_F(Commands, TapByNameByParentAndByPoint) {
    addPanel("low", 0);
    addPanel("high", 100);
    addPanel("hidden", 200)->setVisible(false);

    EXPECT_EQ(run("tap ok\ntap low/ok\n\ntap 110 10\ndown 10 10\nmove 900 10\nup 900 10\ntap hidden/ok\n"),
              "ok\nok\nok\nok\nok\nok\nerror: nothing visible is called 'hidden/ok'\n");
    EXPECT_EQ(heard, "high low high ");
}

TEST_F(Commands, TypeAndListWhatIsVisible) {
    addPanel("panel", 100)->addNew<TextField>(80, 40, "two\nlines");
    const auto field = std::make_shared<NativeTextField>();
    field->setName("chat");
    field->setViewPort({300, 700, 200, 20});
    field->attach();

    EXPECT_EQ(run("type lost\nkey enter\ntype  hi there!\nkey backspace\ntree\n"),
              "error: no text field has the focus\nok\nok\nok\n"
              "panel\t100 0 80 40\t\n"
              "panel/ok\t100 0 50 20\t\n"
              "panel/(text)\t100 0 80 40\ttwo\\nlines\n"
              "native/chat\t300 700 200 20\t hi there\n"
              "ok\n");
}

TEST_F(Commands, WaitPauseAndShot) {
    addPanel("panel", 0);
    runtime().addEventListener(Runtime::DEACTIVATE, &runtime(), &Runtime::stop);
    runtime().addEventListener(Runtime::ACTIVATE, &runtime(), &Runtime::start);

    EXPECT_EQ(run("wait 0.5\npause\nwait 1\nresume\nshot " + (folder.path() / "a shot.png").string()),
              "ok\nok\nok\nok\nok\n");

    EXPECT_NEAR(frameClock().elapsed(), 0.5 + FrameClock::FRAME, 1e-9);
    const auto shot = decodePng(Folder(folder.path()).read("a shot.png").value_or(""));
    ASSERT_TRUE(shot);
    EXPECT_TRUE(hasColor(*shot, 10, 10, 0xFF0000));
}

TEST_F(Commands, FramesTellTheLongestSinceTheyWereLastAskedFor) {
    frameClock().delayCall(&owner, 2.5 * FrameClock::FRAME, [] { std::this_thread::sleep_for(30ms); });

    std::istringstream lines(run("wait 0.1\nframes\nframes\n"));
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(line);

    ASSERT_EQ(answers.size(), 5u);
    double longest = 0;
    int frame = 0;
    ASSERT_EQ(std::sscanf(answers[1].c_str(), "6 frames, %*f ms in all, longest %lf ms (frame %d)", &longest, &frame),
              2)
        << answers[1];
    EXPECT_GE(longest, 30);
    EXPECT_EQ(frame, 3);
    EXPECT_EQ(answers[3], "0 frames, 0.0 ms in all, longest 0.0 ms (frame 0)");
}

TEST_F(Commands, MistakesAreAnsweredAndTheNextLineRuns) {
    for (const char* line : {"dance", "tap", "down 5", "up x y", "key f13", "wait", "wait -1", "shot /no/such/a.png"})
        EXPECT_TRUE(run(line).starts_with("error: ")) << line;
    EXPECT_EQ(run("dance\nkey back\ntree\n"), "error: unknown command 'dance'\nok\n");
}

} // namespace
} // namespace vesko
