/*
 * Exercises the client configuration together with the helpers in Util that depend on device and
 * file services. The tests change the config or the device profile and then ask for what follows
 * from them: announcements, login endpoints, storage paths, a performance rating. Those that touch
 * files first point the data directory at the fixture's folder.
 */
#include "common/ClientConfiguration.h"
#include "common/DeviceProfile.h"
#include "common/util/Util.h"
#include "platform/io/Files.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

struct Config : AppTest {
    LorvaneConfig& config = LorvaneConfig::i();
    DeviceProfile& profile = instance<DeviceProfile>();
};

TEST_F(Config, WorldActiveAnnouncesEachChangeBeforeStoringIt) {
    std::vector<std::pair<bool, bool>> announcedAndRead;
    // The pair holds the new value and what a listener reads meanwhile. The flag starts out true,
    // so two of the four calls are changes: (false, true), then (true, false).
    config.worldActiveChanging.add(&owner,
                                   [&](bool active) { announcedAndRead.emplace_back(active, config.WORLD_ACTIVE()); });
    for (const bool active : {true, false, false, true})
        config.setWorldActive(active);
    EXPECT_THAT(announcedAndRead, testing::ElementsAre(std::pair(false, true), std::pair(true, false)));
    EXPECT_TRUE(config.WORLD_ACTIVE());
}

TEST_F(Config, LoginsAreSpreadOverAllSixEndpoints) {
    config.setLoginHosts("one", "two");
    std::set<std::string> picked;
    // With even picks, 200 draws miss one of the six endpoints with a chance below 1e-14. The set
    // drops repeats and sorts the texts.
    for (int login = 0; login < 200; ++login) {
        const LoginEndpoint endpoint = config.LOGIN_SERVER_OBJ();
        picked.insert(fmt::format("{} {}:{}", endpoint.id, endpoint.hostname, endpoint.port));
    }
    EXPECT_THAT(picked, testing::ElementsAre("l11 one:9001", "l12 one:9002", "l13 one:9003", "l21 two:9001",
                                             "l22 two:9002", "l23 two:9003"));
}

TEST_F(Config, AndroidAlwaysKeepsItsLayoutsInTheCache) {
    files().setDataDir(folder.path());
    profile.android = false;
    config.ASSET_MODE = AssetMode::FILES_IN_APPLICATION_DIRECTORY;
    config.createStorageFolder();
    EXPECT_EQ(config.ORIGIN_STORAGE_PATH, files().application().path() / "assets/DISPLAY_CONVERTER");

    profile.android = true;
    // The mode is still the one for the application directory; on Android the call overrides it
    // and moves the path to the cache.
    config.createStorageFolder();
    EXPECT_EQ(config.ASSET_MODE, 1);
    EXPECT_EQ(config.ORIGIN_STORAGE_PATH, files().cache().path() / "DISPLAY_CONVERTER");
    EXPECT_FALSE(std::filesystem::exists(config.ORIGIN_STORAGE_PATH));
}

TEST_F(Config, BesidesAndroidOnlyTheSmallTabletsAreLowPerformers) {
    EXPECT_TRUE(Util::lowPerformer());
    for (const auto& [system, low] : {std::pair("OS 7 iPad4,5", true), std::pair("OS 7 iPad4,1", false)}) {
        // Lives for one round. The profile is fetched anew below, as the fixture's reference was
        // bound before this object existed.
        const Services otherDevice;
        instance<DeviceProfile>() = {.android = false, .operatingSystem = system};
        EXPECT_EQ(Util::lowPerformer(), low) << system;
    }
}

TEST_F(Config, CookiesAreWholeFilesThatStayInTheirFolder) {
    files().setDataDir(folder.path());
    EXPECT_EQ(Util::getClientCookieValue("bgm"), "");
    EXPECT_TRUE(Util::setClientCookieValue("bgm", "false"));
    // The second text is shorter, so a write that kept the old tail would read back as "truee".
    EXPECT_TRUE(Util::setClientCookieValue("bgm", "true"));
    EXPECT_EQ(files().cache().sub("COOKIE").read("bgm"), "true");
    EXPECT_EQ(Util::getClientCookieValue("bgm"), "true");
    EXPECT_FALSE(Util::setClientCookieValue("../bgm", "true"));
}

} // namespace
} // namespace vesko
