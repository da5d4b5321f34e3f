#include "common/util/Util.h"
#include "support/journey/WorldJourney.h"

namespace vesko {
namespace {

class Setting : public WorldJourney {
protected:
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
    EXPECT_EQ(Util::getClientCookieValue("bgm"), "");
    EXPECT_TRUE(engine().sndBgm());

    open();
    EXPECT_FALSE(sees("check_bgm")) << "cancelled";
    tap("btn_save");
    require(waitUntilGone("btn_save"));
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

TEST_F(Setting, LogoutLeavesTheWorldButNotTheLandingPage) {
    openLandingPage();
    tap("btnLandingSetting");
    require(waitFor("btn_logout", 3));
    shot("setting-landing");
    tap("btn_logout");
    require(waitUntilGone("btn_logout"));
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
