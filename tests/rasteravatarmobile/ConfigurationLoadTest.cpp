/*
 * Starts the service again and again on one data folder and checks which tables it ends up with.
 * `serveVersion` writes one text into three of the served files, and `versionsInUse` reads the
 * same three places back from the loaded tables. A load from a single version therefore gives
 * "AAA", while a cache put together from two downloads would give something like "ABA". Whether
 * `progress` is empty tells if a start used the cache or downloaded the files.
 */
#include "common/LorvaneConfig.h"
#include "platform/io/Files.h"
#include "rasteravatarmobile/AvatarServiceTest.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ConfigurationLoadTest : public AvatarServiceTest {
protected:
    /// A configuration with its version written into the first, a middle and the last file that is saved.
    void serveVersion(const std::string& version) {
        tiny::Files files = tiny::configurationFiles();
        files["itemConfiguration"] = "<c><config name='DRAW_ORDER'><prop>" + version + "</prop></config></c>";
        files["itemmapCustom2"] = "<items>" + tiny::entry("HAIR", version, 0, "", "wig") + "</items>";
        files["itemPreviewException"] = "<items><item name='wig'>" + version + "</item></items>";
        serve(files, version);
    }

    static std::string versionsInUse() {
        const RasterAvatarConfiguration& configuration = RasterAvatarConfiguration::i();
        return configuration.getDefaultOrder().at(0) + configuration.getCustomObject("wig")->group +
               *configuration.getCustomPreviewPath("wig");
    }

    static Folder cache() { return files().cache().sub("RASTER_AVATAR"); }
};

TEST_F(ConfigurationLoadTest, DownloadsOnceAndThenOnlyForAnotherVersionText) {
    serveVersion("A");
    startApp();
    EXPECT_EQ(progress.back(), "Download files : 100%");
    runFor(1.3);
    EXPECT_FALSE(isReady()) << "the writes are spread over 1.4 s";
    runFor(0.2);
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(cache().read("avatarVersion"), "A");
    EXPECT_THAT(cache().read("keyString").value(),
                testing::AllOf(testing::StartsWith("itemConfigurationXml|itemmapMaleXml|"),
                               testing::EndsWith("|itemPreviewExceptionXml|itemmapCustomXml|itemCustomEffectXml")));

    const std::size_t fetchedBefore = standIn.fetched().size();
    startApp();
    // There is no `runFor` before this: a complete cache of the served version needs no spread-out
    // writes.
    EXPECT_EQ(readyCount, 1);
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(standIn.fetched().size() - fetchedBefore, 3) << "the version and the two preview pictures";
    EXPECT_EQ(versionsInUse(), "AAA");
    EXPECT_EQ(LorvaneConfig::i().RASTER_AVATAR_VERSION, "A");

    // The version is compared as text to the last byte, so one added line break already counts as
    // another version.
    serve("/rasteravatar/version.txt", "A\n");
    startAppUntilReady();
    EXPECT_FALSE(progress.empty());
}

TEST_F(ConfigurationLoadTest, AStartKilledBetweenAnyTwoWritesNeverLeavesAMixedCache) {
    constexpr int FRAMES_BETWEEN_WRITES = 6;
    serveVersion("A");
    startAppUntilReady();

    std::string cached = "A";
    for (int writes = 1; writes < 15; ++writes) {
        SCOPED_TRACE(writes);
        const std::string other = cached == "A" ? "B" : "A";
        serveVersion(other);
        startApp();
        // Writing is cut off after 0, 6, 12 and so on frames, as the next `startApp` ends the app
        // at that point. The check that it is not ready proves that the cut fell before the writes
        // were done.
        runFrames((writes - 1) * FRAMES_BETWEEN_WRITES);
        ASSERT_FALSE(isReady());

        // Either version may be the server's at the next start.
        cached = writes % 2 == 0 ? other : cached;
        serveVersion(cached);
        startAppUntilReady();
        EXPECT_EQ(versionsInUse(), cached + cached + cached);
    }
}

TEST_F(ConfigurationLoadTest, ADamagedCacheIsDownloadedAgain) {
    serveVersion("A");
    startAppUntilReady();

    const std::function<bool()> damages[] = {
        [] { return cache().remove("itemmapCustomXml"); },
        [] { return cache().write("itemConfigurationXml", "<c><config"); },
        [] { return cache().write("itemmapMaleXml", "<items><item/></items>"); },
        [] { return cache().write("keyString", "itemConfigurationXml"); },
    };
    // Every round ends with a fresh download, so the damages do not add up.
    for (const auto& damage : damages) {
        ASSERT_TRUE(damage());
        startAppUntilReady();
        EXPECT_FALSE(progress.empty());
        EXPECT_EQ(versionsInUse(), "AAA");
    }
}

TEST_F(ConfigurationLoadTest, AFailedWriteStillGivesTablesButNoVersionRecord) {
    serveVersion("A");
    startAppUntilReady();
    cache().remove("itemmapUniXml");
    // A folder with something in it now stands where the file should go, so this one write fails
    // while the downloaded tables can still be used.
    std::filesystem::create_directories(cache().path() / "itemmapUniXml" / "in the way");

    serveVersion("B");
    startAppUntilReady();
    EXPECT_EQ(versionsInUse(), "BBB");
    EXPECT_FALSE(cache().exists("avatarVersion"));
}

TEST_F(ConfigurationLoadTest, SaysWhatFailedAndTriesAgainEveryFiveSeconds) {
    std::filesystem::remove(contentFolder.path() / "r1/rasteravatar/version.txt");
    startApp();
    EXPECT_THAT(progress.back(), HasSubstr("failed"));

    serveVersion("A");
    serve("/rasteravatar/config/itemmap_uni.xml", "<items>");
    // 4.9 s is just short of the first retry, and the next 0.2 s take it past 5 s. That try finds
    // an unclosed element; the one after it finds well-formed XML whose entry cannot be built.
    runFor(4.9);
    EXPECT_EQ(progress.size(), 1);
    runFor(0.2);
    EXPECT_GT(progress.size(), 1);
    EXPECT_THAT(progress.back(), HasSubstr("failed"));

    serve("/rasteravatar/config/itemmap_uni.xml", "<items><item><type>HAIR</type></item></items>");
    runFor(5);
    EXPECT_THAT(progress.back(), HasSubstr("failed"));
    EXPECT_FALSE(cache().exists("avatarVersion"));

    serveVersion("A");
    // Up to 5 s until the next try and 1.4 s of writes fit into 7 s.
    runFor(7);
    EXPECT_EQ(readyCount, 1);
}

} // namespace
} // namespace vesko
