/*
 * Plays motions and effects on a Puppet that draws nothing but writes the calls it gets into a
 * short string, which is compared with an expected timeline. The motion data comes from counting
 * or from inline XML, start or setEffectList hands it to the animator, and steps advances the
 * frame clock and collects what each step caused. Digits are cells and F is the end of a motion. A
 * motion shows its first frame at once, an effect on the next tick.
 */
#include "common/LorvaneConfig.h"
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/anim/RasterAvatarAnimator.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;

// One tick of the animator in seconds, so a step of this length makes one tick due.
constexpr double TICK = 0.034;

/// Notes what it is told, in a short form: a cell as its number, standing as "s", the end of a "ONCE" effect as "!".
struct Puppet final : AnimatedAvatar {
    void setFrame(std::string_view name, std::optional<int> cell, std::optional<int>, std::optional<int>) override {
        told += cell ? std::to_string(*cell) : "=";
        names.emplace_back(name);
    }
    void draw(int offset) override { draws.push_back(offset); }
    void setStanding() override { told += "s"; }
    void drawSide(const SideCell& cell) override { told += cell.path; }
    void resetBitmap(std::string_view name) override { told += "-" + std::string(name); }
    void reScale(double, double, const std::optional<ScaleTransition>& how) override { told += how->transition; }
    void playEffectSound(std::string_view path) override { told += path; }
    void onceEffectEnded() override { told += "!"; }
    AlwaysEffect& alwaysEffect() override { return always; }
    bool circuling() const override { return cycles; }
    bool testMode() const override { return false; }

    std::string told;
    std::vector<std::string> names;
    std::vector<int> draws;
    AlwaysEffect always;
    bool cycles = false;
};

class AnimatorTest : public AppTest {
protected:
    // The animator is already built when the configuration goes in, because members are
    // initialised before this body runs.
    AnimatorTest() {
        tiny::installConfiguration();
        animator.addEventListener(RasterAvatarAnimationType::AVATAR_ANIM_FINISHED, &owner,
                                  [this] { puppet.told += "F"; });
    }

    /// Frame n shows cell n of the hair.
    static MotionList counting(std::string_view attributes, std::initializer_list<int> delays) {
        std::string frames;
        int cell = 0;
        for (const int delay : delays)
            frames += fmt::format("<frame delay='{}'><set name='HAIR' sprite='{}'/></frame>", delay, cell++);
        return tiny::motions(fmt::format("<motion {}>{}</motion>", attributes, frames));
    }

    std::string told() { return std::exchange(puppet.told, ""); }

    std::string start(const MotionList& motion, bool force = false) {
        animator.startMotion2(motion.front()->name, motion.front(), force);
        return told();
    }

    /// What each step did, with "." for nothing.
    std::string steps(int count, double seconds = TICK) {
        std::string timeline;
        for (int step = 0; step < count; ++step) {
            frameClock().advance(seconds);
            timeline += puppet.told.empty() ? "." : told();
        }
        return timeline;
    }

    Puppet puppet;
    // Declared after puppet, to which it is given a reference, so that it is destroyed first.
    RasterAvatarAnimator animator{puppet, &owner};
};

TEST_F(AnimatorTest, TicksEvery34MillisecondsAndOnlyWhileTheWorldIsActive) {
    animator.setEffectList(counting("name='LOOP'", {1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // A sixtieth of a second counts as 17 ms, so every second step completes 34 and ticks. The
    // fifth leaves 17 over.
    EXPECT_EQ(steps(5, 1.0 / 60), ".0.1.");

    LorvaneConfig::i().setWorldActive(false);
    EXPECT_EQ(steps(3, 1), "...");
    LorvaneConfig::i().setWorldActive(true);
    EXPECT_EQ(steps(1, 1.0 / 60), "2") << "the carried 17 ms count, the inactive time does not";
    // 100 ms hold two ticks, taking cell 2 to 4. With 32 ms carried over, 132 hold three, taking
    // it to 7. A jump draws once, hence five drawings for eight frames.
    EXPECT_EQ(steps(2, 0.1), "47") << "two ticks and 32 ms over, then three";
    EXPECT_EQ(puppet.draws.size(), 5);
}

TEST_F(AnimatorTest, MotionDelaysAreConverted) {
    const std::pair<int, int> ticksByDelay[] = {{-5, 1},  {0, 1},   {1, 1},     {29, 29},  {30, 1},  {99, 3},
                                                {100, 2}, {150, 3}, {1199, 29}, {1200, 1}, {4000, 3}};
    // The table sits on both sides of the points where the rule changes: 29 stays 29 ticks but 30
    // becomes 1, 99 gives 3 but 100 gives 2, and 1199 gives 29 but 1200 gives 1. Cell 1 comes
    // after that many ticks and F two ticks later.
    for (const auto& [delay, ticks] : ticksByDelay) {
        EXPECT_EQ(start(counting("name='WAVE'", {delay, 1})), "0");
        EXPECT_EQ(steps(ticks + 2), std::string(ticks - 1, '.') + "1.F") << delay;
    }
}

TEST_F(AnimatorTest, SeveralDueTicksAreOneStepThatPassesOverFrames) {
    start(counting("name='WAVE'", {1, 1, 1}));
    // The first step goes from cell 0 to 2 without showing 1. The end still takes an empty step
    // before F, although two ticks are due each time.
    EXPECT_EQ(steps(3, 2 * TICK), "2.F");
}

TEST_F(AnimatorTest, AMotionWithoutFramesEndsOnTheNextTickAndOneWhoseDataIsClearedOnTheSecond) {
    animator.startMotion2("LOST", nullptr);
    EXPECT_EQ(steps(2), "F.");

    start(counting("name='WAVE'", {20}));
    animator.destroy();
    animator.clearData();
    // destroy halts the ticks, so nothing is told until reConnect. Only then does the motion find
    // its data gone.
    EXPECT_EQ(steps(2), "..");
    animator.reConnect();
    EXPECT_EQ(steps(2), ".F");
}

TEST_F(AnimatorTest, AMotionIsCutShortOnlyByForceOrItsOwnLeave) {
    start(counting("name='WAVE'", {9}));
    EXPECT_EQ(start(counting("name='CRY'", {9})), "");
    animator.moveStarted2();
    EXPECT_EQ(animator.currentMotion(), "WAVE");

    // Force first puts the avatar in its standing pose, then shows cell 0, and announces no F for
    // the motion that it displaced. allowIntercept then lets the walk end CRY.
    EXPECT_EQ(start(counting("name='CRY' allowIntercept='true'", {9}), true), "s0");
    animator.moveStarted2();
    EXPECT_EQ(told(), "F");
}

TEST_F(AnimatorTest, GallRaisesThePictureAndItsFramesLastSetDecidesInterception) {
    start(tiny::motions(R"(<motion name="CHEER" hide="ACCH,,EARR">
        <frame delay="2"><set name="GALL" offsetY="12" allowIntercept="false"/><set name="HAIR" allowIntercept="true"/></frame>
        <frame delay="2"><set name="HAIR" sprite="1" offsetY="7"/></frame></motion>)"));
    // GALL is passed on as GHEAD and GBODY, and the empty entry in the hide list is skipped.
    EXPECT_THAT(puppet.names, ElementsAre("GHEAD", "GBODY", "HAIR", "ACCH", "EARR"));
    EXPECT_TRUE(animator.allowIntercept());
    // Cell 1 for the hair, then 99 for each of the two hidden parts, which are hidden anew with
    // the second frame.
    EXPECT_EQ(steps(3), ".19999.");
    // The offsetY of GALL lifts the picture; the 7 on the hair does not, so the second drawing has
    // the default offset.
    EXPECT_THAT(puppet.draws, ElementsAre(12, RasterAvatarConst::DEFAULT_OFFSET_Y));
}

TEST_F(AnimatorTest, EffectsRunByTheirNamesAndTheirDelaysAreNotConverted) {
    // Delays are plain ticks here, so 100 outlasts the nine steps where a motion would take 2. A
    // first frame with delay 0 is passed over at the start but gets a tick on later rounds, and a
    // loop of one frame is not drawn again. IDLE waits an extra tick before starting over unless
    // it repeats, and MOVE needs a walk.
    const std::pair<MotionList, std::string> cases[] = {
        {counting("name='LOOP'", {2, 3, 1}), "0.1..20.1"},
        {counting("name='LOOP'", {0, 2, 1}), "1.201.201"},
        {counting("name='LOOP'", {100, 1}), "0........"},
        {counting("name='LOOP'", {2}), "0........"},
        {counting("name='ONCE'", {2, 2}), "0.1.!0.1.!0"},
        {counting("name='IDLE'", {2, 1}), "0.1.0.1.0"},
        {counting("name='IDLE' repeat='true'", {2, 1}), "0.10.10.1"},
        {counting("name='MOVE'", {1, 1}), "........."},
    };
    for (const auto& [effects, expected] : cases) {
        animator.setEffectList(effects);
        EXPECT_EQ(steps(9), expected);
    }
}

TEST_F(AnimatorTest, AWalkRunsToItsLastFrameUnlessItTerminates) {
    animator.setEffectList(counting("name='MOVE' repeat='true'", {1, 1, 1}));
    animator.moveStarted2();
    EXPECT_EQ(steps(4), "0120");
    animator.stopped();
    // stopped lets the round finish: cell 0 is showing, so 1 and 2 still come.
    EXPECT_EQ(steps(4), "12..");

    animator.moveStarted2();
    steps(2);
    animator.stopped();
    EXPECT_EQ(steps(3, 3 * TICK), "2..") << "a slow display frame does not leave it in mid-stride";

    animator.setEffectList(counting("name='MOVE' repeat='true' terminate='true'", {1, 1, 1}));
    animator.moveStarted2();
    steps(1);
    animator.stopped();
    EXPECT_EQ(steps(2), "..");
}

TEST_F(AnimatorTest, IdleEffectsWaitDuringAWalkAndStartOverAfterAMotion) {
    animator.setEffectList(counting("name='IDLE'", {2, 2, 2}));
    EXPECT_EQ(steps(1), "0");
    animator.moveStarted2();
    EXPECT_EQ(steps(4), "....");
    animator.stopped();
    // A walk only holds the idle effect up, so it goes on with cell 1.
    EXPECT_EQ(steps(1), "1");

    start(tiny::motions("<motion name='WAVE'><frame delay='2'/></motion>"));
    // A motion makes it start over: F comes one tick after the delay of 2 has passed, and cell 0
    // on the tick after that.
    EXPECT_EQ(steps(4), "..F0");
}

TEST_F(AnimatorTest, WalkingFreezesDuringACostumeSetAndAResetStopsEvenLoops) {
    puppet.cycles = true;
    animator.setEffectList(counting("name='MOVE' repeat='true'", {1, 1}));
    animator.moveStarted2();
    start(tiny::motions("<motion name='SET0'><frame delay='2'/></motion>"));
    // The walk shows nothing under SET0 and begins at cell 0 in the step that brings F, so four
    // steps leave five marks.
    EXPECT_EQ(steps(4), "..F01");

    animator.setEffectList(counting("name='LOOP'", {1, 1}));
    animator.reset();
    // reset announces an end although SET0 is already over, and then stands the avatar up.
    EXPECT_EQ(told(), "Fs");
    EXPECT_EQ(steps(2), "..");
}

TEST_F(AnimatorTest, FrameOffsetsStepThroughACostumesLooks) {
    animator.setEffectList(tiny::motions(R"(<motion name="LOOP">
        <frame delay="1"><set name="FULT" frameoffsetincrease="3" totalframemax="9"/></frame><frame delay="1"/></motion>)"));
    // The increase of 3 applies once a round: 0, 3, 6, and then 9 reaches the maximum, which gives
    // cell 0 again and moves on to row 1.
    EXPECT_EQ(steps(7), "0.3.6.0");
    EXPECT_EQ(animator.getFrameOffsetObject("FULT")->row(), 1);
    animator.reConnect();
    EXPECT_FALSE(animator.getFrameOffsetObject("FULT"));
}

TEST_F(AnimatorTest, SoundsPicturesAndScalingComeInOrderAndCauseNoRedraw) {
    animator.setEffectList(tiny::motions(R"(
        <motion name="ALWAYS"><frame><effect alpha="60" hypermode="true" speed="3"/></frame></motion>
        <motion name="LOOP">
          <frame delay="1" scaleX="2" scaleY="2"><effect mode="sound" pathUrl="/a"/><effect mode="image" pathUrl="/b"/></frame>
          <frame delay="1" scaleX="2"><effect mode="image"><target>FRONT</target></effect></frame></motion>)"));
    // An image effect with a path passes that path on, while one with only a target resets the
    // bitmap of that name. There is one rescale although both frames carry scaleX, as the second
    // has no scaleY. The data names no easing, so the one told is a default.
    EXPECT_EQ(steps(2), "/a/beaseOutElastic-FRONT");
    EXPECT_THAT(puppet.draws, ElementsAre());
    EXPECT_EQ(puppet.always.bitmapAlpha, 60);
    EXPECT_EQ(puppet.always.speed, 0);
}

} // namespace
} // namespace vesko
