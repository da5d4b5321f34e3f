/*
 * Drives the app through a Journey, from the start-up picture to the quit alert, by pressing keys,
 * tapping names or texts and reading pixels of the window. WideScreen begins before the launch,
 * while Entry has launched the app and prepared the engine before a test starts.
 */
#include "display/AssetRegistry.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"
#include "shell/ZuzezoZerurer.h"
#include "shell/device/DataTool.h"
#include "shell/sound/VcSound.h"
#include "support/journey/Journey.h"

namespace vesko {
namespace {

// 1280 / 1024 is 1.25 but 800 / 768 is about 1.04, so a mix-up of the two ratios would show.
struct WideScreen : Journey {
    WideScreen() : Journey({.windowWidth = 1280, .windowHeight = 800}) {}
};

TEST_F(WideScreen, TheStartUpPictureFillsTheScreenUntilTheContextExists) {
    const ZuzezoZerurer entry([] { return std::make_shared<Sprite>(); });
    EXPECT_EQ(LorvaneConfig::i().RATIO_W, 1.25);
    EXPECT_EQ(LorvaneConfig::i().RATIO_H, 800.0 / 768);

    // The last pixel of the 1024 x 768 picture must land on the last pixel of the window, which
    // holds only if it is stretched in both directions.
    const std::uint32_t corner = EmbeddedResource.bitmap("InitialScreen").pixel(1023, 767);
    shot("start-up");
    EXPECT_EQ(picture().pixel(1279, 799), corner);
    ASSERT_FALSE(runtime().launch());
    EXPECT_NE(picture().pixel(1279, 799), corner);
}

struct Entry : Journey {
    Entry() {
        launch();
        VeskoEngine::i().cache();
        // The loading cover is not available until a second after cache().
        wait(1);
    }

    static bool musicPlays() {
        // Any looping channel counts as music, so a test must not loop another sound.
        return std::ranges::any_of(mixer().playing(), [](const auto& channel) { return channel->loops(); });
    }
};

TEST_F(Entry, TheMusicAndTheCoverRestInTheBackground) {
    VcSound::i().playBgm(VcSound::BgmWonders);
    VeskoEngine::i().showLoading(true);
    wait(0.1);
    shot("cover");
    EXPECT_TRUE(musicPlays());

    pause();
    // Read after pause(), so a turn of the wheel during the following second would be noticed.
    const double turned = find("wheel")->rotation();
    wait(1);
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(find("wheel")->rotation(), turned);

    resume();
    wait(0.1);
    EXPECT_TRUE(musicPlays());
    EXPECT_GT(find("wheel")->rotation(), turned);
}

TEST_F(Entry, TheBackKeyAsksBeforeQuitting) {
    press(Key::Back);
    EXPECT_TRUE(seesText("Are you sure you want to quit Lorvane Vesko?"));
    shot("quit-alert");
    tap("No");
    EXPECT_FALSE(sees("alert"));
    EXPECT_FALSE(runtime().exited());

    press(Key::Back);
    tap("Yes");
    EXPECT_TRUE(runtime().exited());
}

TEST_F(Entry, TheMenuKeyStartsToOpenTheSettings) {
    // Only the cover is expected, as the screen itself opens after a delay.
    press(Key::Menu);
    EXPECT_TRUE(sees("loadingCover"));
}

TEST_F(Entry, TheEnginesOwnPanelsCloseWithTheirButtons) {
    VeskoEngine::i().showGeneicPanel("NO CONNECTION", "We wouldn't connect");
    shot("message");
    tap("messagePanel/btn");
    EXPECT_FALSE(sees("loadingCover"));

    VeskoEngine::i().showWhatIsLorvane();
    ASSERT_TRUE(waitFor("okBtn"));
    shot("what-is-lorvane");
    tap("okBtn");
    EXPECT_FALSE(sees("okBtn"));
    EXPECT_TRUE(LorvaneConfig::i().WORLD_ACTIVE());
}

TEST_F(Entry, TheAppKnowsWhenItIsOffTheNetwork) {
    EXPECT_TRUE(DataTool::getCurrentReachability());
    // An empty list leaves the device without any network interface.
    networkInterfaces().pretend({});
    EXPECT_FALSE(DataTool::getCurrentReachability());
}

} // namespace
} // namespace vesko
