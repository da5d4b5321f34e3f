/*
 * Tests the services below the screens: reachability, preview pictures, downloaded sounds and the
 * module loader. The network test uses made-up devices and interfaces. The Fetching tests put
 * files into their own folder with publish(), let a StandIn serve them, start requests and then
 * run the event loop with finishDownloads() before they compare the log. A request therefore has
 * no answer until the loop has run.
 */
#include "ShellTest.h"
#include "Silence.h"
#include "common/DeviceProfile.h"
#include "platform/bitmap/Png.h"
#include "platform/net/BatchLoader.h"
#include "platform/net/NetworkInterfaces.h"
#include "shell/LoaderManager.h"
#include "shell/device/DataTool.h"
#include "shell/device/DeviceExtension.h"
#include "shell/preview/BuddyImageLoader.h"
#include "shell/sound/SoundManager.h"
#include "support/standin/StandIn.h"

namespace vesko {
namespace {

// Has fixed answers except for the reachability, which may also be a Failure.
struct FakeExtension : DeviceExtension {
    explicit FakeExtension(Result<int> answer) : level(std::move(answer)) {}

    Result<bool> isSupported() override { return true; }
    Result<int> getCurrentReachability() override { return level; }
    Result<bool> isSystemVersion(std::string_view, int) override { return true; }
    Result<bool> isTabletDevice() override { return true; }
    Result<std::string> getPlatformString() override { return Failure{}; }

    Result<int> level;
};

// The table shows three rules. Without an extension the device counts as reachable. With one,
// Android goes by the active interfaces and ignores the level: level 0 with an active interface is
// reachable. iOS goes by the level, where 0 means unreachable and a Failure counts as reachable.
TEST(Network, CountsAsReachableUnlessTheDeviceKnowsBetter) {
    const struct {
        const char* manufacturer;
        std::optional<Result<int>> extension;
        bool interfaceActive;
        bool reachable;
    } cases[] = {
        {"Android", std::nullopt, false, true}, {"Android", 1, false, false}, {"Android", 0, true, true},
        {"An iOS device", 0, true, false},      {"iOS", 2, false, true},      {"iOS", Failure{}, false, true},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that an extension provided here does not reach the next one.
        Services services;
        instance<DeviceProfile>().manufacturer = c.manufacturer;
        // The interface "down" keeps its default state, so `interfaceActive` decides whether any
        // is up.
        networkInterfaces().pretend({{"down"}, {"any", c.interfaceActive}});
        if (c.extension)
            services.provide<DeviceExtension>(std::make_shared<FakeExtension>(*c.extension));
        EXPECT_EQ(DataTool::getCurrentReachability(), c.reachable) << "case " << &c - cases;
    }
}

struct Fetching : ShellTest {
    Fetching() {
        config.FILE_SERVER = config.PREVIEW_SERVER = standIn.webUrl();
        config.LOGIN_SESSION = "v7";
    }

    devserver::Options ownContent() const {
        devserver::Options options;
        options.contentFolder = folder.path();
        return options;
    }

    void publish(const std::filesystem::path& path, std::string_view bytes) {
        // The path has to be relative: appending an absolute one with / would replace the folder
        // of the test.
        ASSERT_TRUE(Folder(folder.path() / path.parent_path()).write(path.filename().string(), bytes));
    }

    static void finishDownloads() {
        // Polls once before asking, so a loop that is not busy yet still gets its turn.
        do
            eventLoop().poll();
        while (eventLoop().busy());
    }

    void watch(const std::shared_ptr<ImagePreviewLoader>& request) {
        for (const auto key : {ImagePreviewLoader::COMPLETE, ImagePreviewLoader::ERROR}) {
            request->addEventListener(key, &owner, [this](Event& event, const PreviewPicture& picture) {
                // An answer without a picture is logged with width 0, so "ERROR nobody 0" and
                // "complete a1 80" have the same form.
                log.push_back(
                    fmt::format("{} {} {}", event.type(), picture.username, picture.png ? picture.png->width() : 0));
            });
        }
    }

    StandIn standIn{ownContent()};
};

TEST_F(Fetching, EveryPictureRequestGetsItsOwnAnswer) {
    publish("mobile/zuzezozerurer/80x80/a1.png", encodePng(Bitmap(80, 80)));
    publish("mobile/zuzezozerurer/162x173/a1.png", encodePng(Bitmap(162, 173)));
    watch(BuddyImageLoader::i().get80x80("a1"));
    // Each run asks afresh, by its session tag.
    EXPECT_EQ(BatchLoader::named("BuddyImageLoader").find("PREVIEW_a1")->address().text(),
              standIn.webUrl() + "/mobile/zuzezozerurer/80x80/a1.png?v7");
    watch(BuddyImageLoader::i().get162x173("a1"));
    watch(BuddyImageLoader::i().get80x80("nobody"));
    // Joined to the folder 80x80, this name would lead to the larger picture published above. It
    // must give an error instead, with the name unchanged.
    watch(BuddyImageLoader::i().get80x80("../162x173/a1"));
    finishDownloads();
    // The order in which downloads finish is left open.
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("complete a1 80", "complete a1 162", "ERROR nobody 0",
                                                         "ERROR ../162x173/a1 0"));

    // One pixel narrower than before, so the width in the log proves that the second request got
    // the new file and not a kept picture.
    publish("mobile/zuzezozerurer/80x80/a1.png", encodePng(Bitmap(79, 79)));
    watch(BuddyImageLoader::i().get80x80("a1"));
    finishDownloads();
    EXPECT_EQ(log, Lines{"complete a1 79"});
}

TEST_F(Fetching, ASoundThatIsPlayedDuringItsDownloadIsHeardWhenItArrives) {
    publish("show/loop.wav", silentWav());
    SoundManager set;
    set.setEnabled(true);
    // The same sound is asked for twice before it arrives; only the callback of the first request
    // is run.
    for (const char* which : {"first", "second"})
        set.loadExt("loop", "/show/loop.wav", {}, [this, which](const auto&) { log.push_back(which); });
    set.loadExt("lost", "/show/lost.wav");
    set.loadExt("pathless", "");
    set.load("built in", nullptr);
    EXPECT_TRUE(set.play("loop", true, 0.3));
    // play() also accepts a sound whose download will fail, since this is not known yet. It is
    // never heard.
    EXPECT_TRUE(set.play("lost"));

    finishDownloads();
    EXPECT_EQ(audible(), Lines{"loop@0.3"});
    EXPECT_EQ(log, Lines{"first"});
    EXPECT_TRUE(set.hasSound("loop", "loop"));
    // With an empty path there is nothing to fetch, and the name is known all the same.
    EXPECT_TRUE(set.hasSound("pathless", "pathless"));
    EXPECT_FALSE(set.hasSound("built in", "built in")) << "only what is downloaded has a name";
    EXPECT_FALSE(set.hasSound("lost", "loop"));
}

TEST_F(Fetching, TheModuleLoaderOnlyReports) {
    publish("mobile/zuzezozerurer/assets/halloween2011_mg2.so", "code");
    // Set before init(), whose first line would otherwise be missing from the log. The "4 bytes"
    // at the end are the length of "code".
    LoaderManager::i().setLogFunc([this](std::string_view line) { log.emplace_back(line); });
    LoaderManager::i().init();
    finishDownloads();
    EXPECT_THAT(log, testing::ElementsAre("init", "load Complete", testing::EndsWith("4 bytes, not run")));
}

} // namespace
} // namespace vesko
