/*
 * Taps through the settings panel of a running app and checks when its two sound switches take
 * effect and when they reach the disk. A shown check means that sound is off. Results are read
 * from three places: the panel, the engine and the stored cookie values, with renewApp dropping
 * whatever was held in memory alone.
 */
#include "common/util/Util.h"
#include "platform/io/Files.h"
#include "support/journey/WorldJourney.h"

namespace vesko {
namespace {

class Setting : public WorldJourney {
protected:
    // Needs the world to be up, since btnSetting is awaited there; the panel counts as open once
    // btn_save is in sight.
    void open() {
        require(waitFor("btnSetting", 5));
        tap("btnSetting");
        require(waitFor("btn_save", 3));
    }
};

TEST_F(Setting, SwitchesAreStoredOnlyBySaveAndLastAcrossARestart) {
    enterWorld();
    open();
    EXPECT_FALSE(sees("check_bgm"));
    EXPECT_FALSE(sees("check_sfx"));
    tap("btn_bgm");
    tap("btn_sfx");
    EXPECT_TRUE(sees("check_bgm"));
    EXPECT_TRUE(sees("check_sfx"));
    shot("setting-off");
    tap("btn_cancel");
    require(waitUntilGone("btn_save"));
    EXPECT_TRUE(worldIsFree());
    // Cancel has written nothing, so the value is still empty, and the engine still plays music.
    EXPECT_EQ(Util::getClientCookieValue("bgm"), "");
    EXPECT_TRUE(engine().sndBgm());

    open();
    EXPECT_FALSE(sees("check_bgm")) << "cancelled";
    tap("btn_save");
    require(waitUntilGone("btn_save"));
    // The stored value says whether the sound is off: saving with both sounds on writes "false".
    EXPECT_EQ(Util::getClientCookieValue("bgm"), "false");
    EXPECT_EQ(Util::getClientCookieValue("sfx"), "false");

    open();
    tap("btn_bgm");
    tap("btn_sfx");
    tap("btn_save");
    require(waitUntilGone("btn_save"));
    EXPECT_FALSE(engine().sndBgm());
    EXPECT_FALSE(engine().sndSfx());
    EXPECT_TRUE(worldIsFree());

    renewApp();
    enterWorld();
    EXPECT_FALSE(engine().sndBgm());
    EXPECT_FALSE(engine().sndSfx());
    open();
    EXPECT_TRUE(sees("check_bgm"));
    EXPECT_TRUE(sees("check_sfx"));
    tap("btn_bgm");
    tap("btn_save");
    require(waitUntilGone("btn_save"));
    EXPECT_TRUE(engine().sndBgm());
    EXPECT_FALSE(engine().sndSfx());
}

TEST_F(Setting, AChangeThatCannotBeWrittenDownIsToldAndStillHolds) {
    enterWorld();
    open();
    EXPECT_FALSE(sees("mc_notKept"));
    tap("btn_save");
    require(waitUntilGone("btn_save"));

    // What stands where the file would go makes every write of it fail, as a full or read-only disk does.
    const std::filesystem::path stored = files().cache().path() / "COOKIE" / "bgm";
    // The first save left a plain file here, which create_directories could not turn into a
    // directory.
    std::filesystem::remove(stored);
    std::filesystem::create_directories(stored / "in the way");
    open();
    tap("btn_save");
    // Nothing that was changed is lost, so there is nothing to tell.
    require(waitUntilGone("btn_save"));

    open();
    tap("btn_bgm");
    tap("btn_save");
    // The panel is expected to stay open, so there is no disappearance to wait for.
    wait(0.5);
    EXPECT_TRUE(sees("mc_notKept"));
    EXPECT_TRUE(sees("btn_save"));
    EXPECT_FALSE(engine().sndBgm()) << "until the app ends";
    shot("setting-not-kept");
    tap("btn_cancel");
    require(waitUntilGone("btn_save"));

    renewApp();
    enterWorld();
    // The muted switch held in memory alone, so the restart brings the music back.
    EXPECT_TRUE(engine().sndBgm());
}

TEST_F(Setting, AfterASaveThatWasNotKeptThePanelShowsTheSwitchesInForce) {
    enterWorld();
    const std::filesystem::path stored = files().cache().path() / "COOKIE" / "sfx";
    std::filesystem::create_directories(stored / "in the way");
    open();
    tap("btn_sfx");
    tap("btn_save");
    wait(0.5);
    ASSERT_TRUE(sees("mc_notKept"));
    tap("btn_cancel");
    require(waitUntilGone("btn_save"));
    EXPECT_FALSE(engine().sndSfx());

    open();
    // The panel follows the engine, not the disk, where "sfx" could not be written.
    EXPECT_TRUE(sees("check_sfx")) << "effects are off until the game closes";
    EXPECT_FALSE(sees("check_bgm"));
    EXPECT_FALSE(sees("mc_notKept"));
    wait(0.3);
    shot("setting-in-force");
    // No switch is tapped, yet this save fails too, because the sound in force still differs from
    // what is stored.
    tap("btn_save");
    wait(0.5);
    EXPECT_TRUE(sees("mc_notKept")) << "still not kept";
    tap("btn_cancel");
    require(waitUntilGone("btn_save"));
}

TEST_F(Setting, LogoutLeavesTheWorldButNotTheLandingPage) {
    openLandingPage();
    tap("btnLandingSetting");
    require(waitFor("btn_logout", 3));
    shot("setting-landing");
    tap("btn_logout");
    require(waitUntilGone("btn_logout"));
    // Without a world to leave, logout just closes the panel.
    EXPECT_TRUE(sees("btnLogin"));
    EXPECT_FALSE(sees("loadingCover"));

    enterWorld();
    open();
    shot("setting");
    tap("btn_logout");
    openLandingPage();
    EXPECT_FALSE(engine().loggedIn());
    EXPECT_EQ(engine().currentRoom(), nullptr);
    EXPECT_EQ(standIn.connectionCount(), 0);
    EXPECT_FALSE(sees("btn_logout") || sees("hud"));
}

} // namespace
} // namespace vesko
