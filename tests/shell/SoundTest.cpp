/*
 * Drives the app's music, its effects and a `SoundManager` through the running services, and
 * compares what the mixer plays, written as "name@volume", with what is expected. The tests move
 * the clocks themselves, so checks with no run between them see the same moment. Trips to the
 * background and back are events sent to the runtime, which show what a class still counts as
 * playing.
 */
#include "ShellTest.h"
#include "Silence.h"
#include "common/util/Util.h"
#include "platform/core/Timers.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VcSound.h"
#include "shell/store/LocalSaver.h"
#include "shell/store/UserSettings.h"

namespace vesko {
namespace {

void toBackground() {
    runtime().dispatchEvent(EventType::DEVICE_PAUSE);
}

void toFront() {
    runtime().dispatchEvent(EventType::DEVICE_RESUME);
}

struct Music : ShellTest {
    /// A folder in the place of a file can be neither read nor written, not even by root.
    static void spoilCookie(std::string_view key) {
        std::filesystem::create_directories(files().cache().path() / "COOKIE" / key / "inside");
    }

    VcSound& player = VcSound::i();
};

TEST_F(Music, OnlyTheStoredTextTrueTurnsASwitchOff) {
    // "true" switches the music off, but "TRUE" is no match and leaves the effects on: the click
    // is heard, and the track stays silent even after a return to the front.
    Util::setClientCookieValue("bgm", "true");
    Util::setClientCookieValue("sfx", "TRUE");
    engine.cache();
    player.playBgm(VcSound::BgmCanyon);
    toBackground();
    toFront();
    player.playEffect(VcSound::SfxClick);
    EXPECT_EQ(audible(), Lines{"SfxClick@1"});

    engine.setSndSfx(false);
    engine.setSndBgm(true);
    // Lets the first click run out, so that its absence below shows that the second was refused.
    runFor(2);
    player.playEffect(VcSound::SfxClick);
    EXPECT_EQ(audible(), Lines{"BgmCanyon@1"});
    engine.setSndBgm(false);
    EXPECT_EQ(audible(), Lines{});
}

TEST_F(Music, ATrackStaysCurrentUntilItIsReplacedOrForgotten) {
    engine.cache();
    player.playBgm(VcSound::BgmJungle);
    player.playBgm(VcSound::BgmWonders);
    // The channels are compared, since a restarted track would show the same name and volume.
    const auto playing = mixer().playing();
    player.playBgm(VcSound::BgmWonders);
    player.playBgm("BgmNone");
    EXPECT_EQ(mixer().playing(), playing);
    EXPECT_EQ(audible(), Lines{"BgmWonders@1"});

    // A plain stop silences the track but keeps it current: asking for it again does nothing, and
    // the return to the front revives it. `stop(true)` forgets it, so only a new request plays it.
    player.stop();
    player.playBgm(VcSound::BgmWonders);
    EXPECT_EQ(audible(), Lines{});
    toFront();
    EXPECT_EQ(audible(), Lines{"BgmWonders@1"});

    player.stop(true);
    toFront();
    EXPECT_EQ(audible(), Lines{});
    player.playBgm(VcSound::BgmWonders);
    EXPECT_EQ(audible(), Lines{"BgmWonders@1"});
}

TEST_F(Music, AnUnusableStoreSilencesNothing) {
    for (const char* key : {"bgm", "sfx", ".soundSettings"})
        spoilCookie(key);
    engine.cache();
    EXPECT_TRUE(engine.sndBgm() && engine.sndSfx());
    EXPECT_FALSE(UserSettings::getInstance().soundEnabled());
    UserSettings::getInstance().setSoundEnabled(false);
    EXPECT_EQ(mixer().volume(), 1);
    EXPECT_FALSE(LocalSaver::i().loadText("bgm", "COOKIE"));
}

TEST_F(Music, TheUsersSwitchStartsOnAndGovernsTheVolumeOfLaterRuns) {
    EXPECT_TRUE(UserSettings::getInstance().soundEnabled());
    EXPECT_EQ(*LocalSaver::i().loadText(".soundSettings", "COOKIE"), "on");
    UserSettings::getInstance().setSoundEnabled(false);

    // Back to full volume, so that the 0 below can come only from building `nextRun`.
    mixer().setVolume(1);
    UserSettings nextRun;
    EXPECT_FALSE(nextRun.soundEnabled());
    EXPECT_EQ(mixer().volume(), 0);

    // The user's name becomes part of the key, so mia starts switched on although the nameless
    // user's setting is off.
    LocalSaver::i().saveText("username", "COOKIE", "mia");
    EXPECT_TRUE(UserSettings().soundEnabled());
    EXPECT_TRUE(LocalSaver::i().checkExist("mia.soundSettings", "COOKIE"));
}

struct SoundSet : ShellTest {
    SoundSet() {
        for (const char* name : {"loop", "next", "clap"})
            set.load(name, Sound::decode(name, silentWav()));
        set.setEnabled(true);
    }

    SoundManager set;
};

TEST_F(SoundSet, PlaysOnlyWhenAllowedAndSilencesTheAppsMusic) {
    VcSound::i().playBgm(VcSound::BgmGazebo);
    set.setEnabled(false);
    EXPECT_FALSE(set.play("loop"));
    set.setEnabled(true);
    engine.setSndBgm(false);
    EXPECT_FALSE(set.play("loop") || set.playOnce("clap"));
    engine.setSndBgm(true);

    EXPECT_TRUE(set.playOnce("clap", 0.5));
    EXPECT_EQ(audible(), (Lines{"BgmGazebo@1", "clap@0.5"}));
    EXPECT_FALSE(set.play("unknown"));
    set.play("loop", true);
    set.unloadAll();
    EXPECT_EQ(audible(), Lines{"clap@0.5"});
}

TEST_F(SoundSet, FadesAreLinearAndKeepUnderTheCap) {
    // A second's delay, a rise of 4, a stay of 2 and a fall of 10. At 2 s the rise is a quarter
    // done; at 12 s the fall, begun at 7 s from the cap of 0.5, is half done and gives 0.25; at 17
    // s it ends.
    set.fadeInOut("loop", 1, 4, 2, 10);
    runFor(2);
    EXPECT_EQ(audible(), Lines{"loop@0.25"});
    set.setGlobalMaxVolume(0.5);
    runFor(4);
    EXPECT_EQ(audible(), Lines{"loop@0.5"});
    runFor(6);
    EXPECT_EQ(audible(), Lines{"loop@0.25"});
    runFor(5);
    EXPECT_EQ(audible(), Lines{});

    set.fadeIn("next", 4, true, 500);
    timers().advance(500);
    EXPECT_EQ(audible(), Lines{"next@0"});
    set.stopAll();
    EXPECT_EQ(audible(), Lines{});
    EXPECT_EQ(frameClock().taskCount(), 0U);
}

TEST_F(SoundSet, ALoopComesBackFromTheBackgroundAsItWas) {
    set.play("next", true);
    set.fadeOutSound("next", 0);
    set.play("loop", true, 0.4);
    set.play("clap");
    runFor(1);
    toBackground();
    EXPECT_EQ(audible(), Lines{});
    toFront();
    // A second return must not start the loop twice. The faded loop and the finished clap stay
    // away.
    toFront();
    EXPECT_EQ(audible(), Lines{"loop@0.4"});

    toBackground();
    set.setMute(true);
    toFront();
    EXPECT_EQ(audible(), Lines{"loop@0"});
    set.fadeOut("loop", 1);
    runFor(1.1);
    toBackground();
    toFront();
    EXPECT_EQ(audible(), Lines{});
}

} // namespace
} // namespace vesko
