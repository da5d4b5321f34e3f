#include "display/DisplayConverter.h"
#include "platform/gpu/Renderer.h"
#include "platform/window/Runtime.h"
#include "support/journey/WorldJourney.h"

#include <numeric>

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

    /// Through a login into a room, where the player walks, another player walks and talks, the player chats,
    /// taps an avatar, and opens and closes the settings over the turning wheel of the cover.
    void goFromTheLandingPageThroughARoom() {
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
        tap("btnSetting");
        require(waitFor("btn_save", 3));
        wait(1);
        tap("btn_cancel");
        require(waitUntilGone("btn_save"));
        wait(1);
    }

    int frames = 0;
    int unchanged = 0;

private:
    Runtime::Look _look;
    std::uint64_t _print = 0;
};

TEST_F(UnchangedFrames, NoChangeGoesUnseenFromTheLandingPageThroughARoom) {
    goFromTheLandingPageThroughARoom();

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

TEST_F(UnchangedFrames, AFrameDrawnOnlyWhereItChangedIsTheWholeFrame) {
    // Every changed frame is drawn on the last; a wrong pixel would stay until something covers it, so every
    // few frames the picture is compared with the frame drawn whole.
    constexpr int COMPARED_EVERY = 4;
    int changedFrames = 0;
    int drawnInPart = 0;
    int hiddenWhileTheSettingsShow = 0;
    Runtime::Look last;
    driver.setAfterFrame([&] {
        if (runtime().look() == last)
            return;
        last = runtime().look();
        ASSERT_FALSE(runtime().showFrame());
        const auto redrawn = runtime().redrawn();
        const auto area = [](const IntRect& box) { return box.width * box.height; };
        const int redrawnArea = std::transform_reduce(redrawn.begin(), redrawn.end(), 0, std::plus{}, area);
        drawnInPart += redrawnArea < Runtime::STAGE_WIDTH * Runtime::STAGE_HEIGHT / 4 ? 1 : 0;
        hiddenWhileTheSettingsShow += redrawn.empty() && sees("btn_save") ? 1 : 0;
        if (++changedFrames % COMPARED_EVERY != 0)
            return;
        const auto inPart = runtime().capture();
        runtime().redrawNextFrame();
        const auto whole = runtime().capture();
        ASSERT_TRUE(inPart && whole);
        ASSERT_TRUE(*inPart == *whole) << "frame " << changedFrames << " on screen:\n" << tree();
    });
    goFromTheLandingPageThroughARoom();

    EXPECT_GT(drawnInPart, changedFrames / 2) << "most changes are small";
    // The wheel turns every frame beneath the settings, which hide it.
    EXPECT_GT(hiddenWhileTheSettingsShow, 30);
}

} // namespace
} // namespace vesko
