#include "display/DisplayConverter.h"
#include "platform/gpu/Renderer.h"
#include "platform/window/Runtime.h"
#include "support/journey/WorldJourney.h"

namespace vesko {
namespace {

/// Each frame of a journey is summed up as it would be drawn. A frame whose look has not changed since the frame
/// before must sum up the same: otherwise a change slipped past the count, and the window would keep a stale picture.
class UnchangedFrames : public WorldJourney {
protected:
    void SetUp() override {
        driver.setAfterFrame([this] { checkFrame(); });
    }

    void checkFrame() {
        const auto look = runtime().look();
        const auto print = runtime().fingerprint();
        ++frames;
        if (look == _look) {
            ++unchanged;
            EXPECT_EQ(print, _print) << "frame " << frames << " changed unnoticed; on screen:\n" << tree();
        }
        _look = look;
        _print = print;
    }

    int frames = 0;
    int unchanged = 0;

private:
    Runtime::Look _look;
    std::uint64_t _print = 0;
};

TEST_F(UnchangedFrames, NoChangeGoesUnseenFromTheLandingPageThroughARoom) {
    openLandingPage();
    wait(2);
    enterWorld();
    auto pip = meet("pip", {700, 600});
    pip->say("Hello there!");
    pip->walkTo(400, 640);
    tap(600, 650);
    wait(2);
    tap("chat");
    type("hi pip");
    press(Key::Enter);
    wait(1);
    tap(400, 590);
    wait(3);

    EXPECT_GT(unchanged, frames / 3) << "most frames change nothing";
}

TEST_F(UnchangedFrames, AnAvatarsClearTouchAreaIsNotDrawnYetOpensItsCard) {
    enterWorld();
    meet("zuri", {760, 600});
    const auto area = DisplayConverter::getTexture("AvatarClickArea");
    ASSERT_TRUE(area && area->isBlank());

    Renderer renderer(Renderer::Target::Fingerprint);
    int areaQuads = 0;
    int quads = 0;
    renderer.watchQuads([&](const TextureBase& base, const Batch::Corners&) {
        ++quads;
        areaQuads += &base == &area->base() ? 1 : 0;
    });
    renderer.beginFrame(runtime().stage(), Runtime::STAGE_WIDTH, Runtime::STAGE_HEIGHT);
    renderer.drawObject(runtime().stage());
    renderer.endFrame();
    EXPECT_GT(quads, 0);
    EXPECT_EQ(areaQuads, 0);

    // Low on the touch area, below the picture of the avatar.
    tap(760, 598);
    EXPECT_TRUE(waitUntil([] {
        const auto card = find<Sprite>("OtherIDFone");
        return card && card->y() == 150;
    }));
    EXPECT_EQ(textOf("OtherIDFone/txt_name"), "zuri");
}

} // namespace
} // namespace vesko
