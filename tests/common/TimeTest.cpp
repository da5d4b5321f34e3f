/*
 * Runs scheduled calls, the typewriter and tweens on a clock that the tests move themselves, so
 * nothing waits for real time. Callbacks write into a diary that stamps its entries with the
 * clock, and the expected texts thus check order and moment at once. The scheduler and typewriter
 * tests move time with pass, in milliseconds; the tween tests use runFor, in seconds.
 */
#include "common/time/InvokeFuture.h"
#include "common/time/TaskScheduler.h"
#include "common/time/TextFieldAnimation.h"
#include "common/time/TweenTemplate.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/TextField.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;

struct Diary : Object {
    void note(const std::string& what) { lines.push_back(fmt::format("{}@{}", what, timers().now())); }
    void count(const TaskScheduler::Record& task) { note(std::to_string(task.invokeCount)); }

    std::vector<std::string> lines;
};

struct Timed : AppTest {
    /// Only the millisecond clock runs, as in the background.
    static void pass(int milliseconds) {
        for (int tick = 0; tick < milliseconds; ++tick)
            timers().advance(1);
    }

    // Stamps such as "next tick@1" rely on the clock standing at 0 when a test begins.
    Diary diary;
};

TEST_F(Timed, DelayedCallsRunWhenDueAndMayScheduleAndCancelOthers) {
    InvokeFuture::invokeLater(&diary, &Diary::note, 100, "cancelled");
    InvokeFuture::invokeLater(&diary, &Diary::note, 50, "early");
    InvokeFuture::invokeLater(&diary, &Diary::note, 0, "next tick");
    const auto meddle = [&] {
        // Takes away the call due at 100; the second attempt finds nothing left.
        EXPECT_TRUE(InvokeFuture::cancelExec(&diary, &Diary::note));
        EXPECT_FALSE(InvokeFuture::cancelExec(&diary, &Diary::note));
        // Still runs at 60, whereas invokeLater with a delay of 0 had to wait for the next tick.
        InvokeFuture::exec(&diary, &Diary::note, 0, "same pass");
    };
    InvokeFuture::invokeLater(&owner, meddle, 60);

    pass(200);
    EXPECT_THAT(diary.lines, ElementsAre("next tick@1", "early@50", "same pass@60"));
    EXPECT_EQ(timers().taskCount(), 0U);
}

TEST_F(Timed, CallsEndWithTheirOwner) {
    InvokeFuture::invokeLater(&diary, &Diary::note, 5, "once");
    TaskScheduler::schedule(&diary, &Diary::note, 0, 5, 0, "again");
    diary.cancelPending();
    InvokeFuture::invokeLater(&diary, &Diary::note, 5, "dropped");
    // The 1 is the call made after cancelPending; the earlier one was gone already.
    EXPECT_EQ(InvokeFuture::cancelAll(), 1);

    pass(20);
    EXPECT_THAT(diary.lines, ElementsAre());
    EXPECT_EQ(timers().taskCount(), 0U);
}

TEST_F(Timed, APeriodicTaskWaitsItsDelayAndOnePeriodFirst) {
    // The first call comes at 500 + 1000 = 1500, with invokeCount at 0. Right after the third, at
    // 3500, the task still counts as running.
    TaskScheduler::scheduleCounter(&diary, &Diary::count, 500, 1000, 3);
    pass(3500);
    EXPECT_TRUE(TaskScheduler::isRunning(&diary, &Diary::count));
    pass(2000);
    EXPECT_FALSE(TaskScheduler::isRunning(&diary, &Diary::count));
    EXPECT_THAT(diary.lines, ElementsAre("0@1500", "1@2500", "2@3500"));
}

TEST_F(Timed, AFullPeriodPassesBetweenTheEndOfOneCallAndTheNext) {
    const auto slow = [&] {
        diary.note("call");
        // Moves the clock from within the call: it starts at 100 and ends at 130, so the next is
        // due at 230. The clock gets to 590 in all, past 490, so the absent fourth call shows the
        // limit of 3.
        pass(30);
    };
    TaskScheduler::schedule(&owner, slow, 0, 100, 3);
    pass(500);
    EXPECT_THAT(diary.lines, ElementsAre("call@100", "call@230", "call@360"));
}

TEST_F(Timed, ATaskThatIsRemovedDuringAPassIsNotCalledAgain) {
    const auto removeBoth = [&] { TaskScheduler::remove(&diary, &Diary::note); };
    // Due at 10 + 10 = 20, when the other two are due for the second time. One remove ends both,
    // as they share object and method.
    TaskScheduler::schedule(&owner, removeBoth, 10, 10, 1);
    TaskScheduler::schedule(&diary, &Diary::note, 0, 10, 0, "a");
    TaskScheduler::schedule(&diary, &Diary::note, 0, 10, 0, "b");
    pass(50);
    EXPECT_THAT(diary.lines, ElementsAre("a@10", "b@10"));
}

TEST_F(Timed, TheTypewriterCompletesOneStepAfterItsLastCharacter) {
    const auto field = std::make_shared<TextField>(100, 20, "old");
    const auto shown = [&](TextField& typed) { diary.note(typed.text()); };
    const auto done = [&](TextField& typed) { diary.note(typed.text() + " done"); };
    auto& typewriter = TextFieldAnimation::getInstance();

    typewriter.animateTextByTime(owner, field, "replaced", 10, done);
    // Takes over the field, so "replaced" does not finish. Three characters in 1000 ms make steps
    // of 333; é counts once despite its two bytes, and completion follows at 4 * 333 = 1332.
    typewriter.animateTextByTime(owner, field, "né!", 1000, done, shown);
    EXPECT_EQ(field->text(), "");
    pass(2000);
    // Starts at 2000, waits 5, then adds 2 characters every 10 ms. The third step, at 2035, goes
    // past the five characters, so it sets the full text and completes in one.
    typewriter.animateText(owner, field, "hello", 10, 5, 2, done, shown);
    pass(100);
    typewriter.animateTextByTime(owner, field, "", 1000, done, shown);
    pass(100);
    EXPECT_THAT(diary.lines, ElementsAre("n@333", "né@666", "né!@999", "né! done@1332", "he@2015", "hell@2025",
                                         "hello done@2035", " done@2101"));
    EXPECT_EQ(timers().taskCount(), 0U);
}

TEST_F(Timed, ABounceShakesHoldsAndSnapsBack) {
    const auto marker = std::make_shared<Quad>(10, 10, 0);
    marker->setY(100);
    TweenTemplate::bounce(*marker, 3, 0.1, 0, 5);
    std::vector<double> heights;
    for (int tenth = 0; tenth < 6; ++tenth) {
        runFor(0.1);
        heights.push_back(marker->y());
    }
    // Three shakes of 0.1 s around 100, a hold at the last height up to 0.5 s, then the old y.
    EXPECT_THAT(heights, ElementsAre(105, 95, 105, 105, 105, 100));
}

TEST_F(Timed, AZoomKeepsTheCentreAndEndsWhereItBegan) {
    const auto badge = std::make_shared<Quad>(40, 20, 0);
    TweenTemplate::setZoom(*badge, 0.5, 0.5, 2);
    runFor(0.4);
    // Doubled about the centre: -20 + 80 / 2 is still 20.
    EXPECT_EQ(badge->bounds(), (Rect{-20, -10, 80, 40}));
    runFor(0.6);
    EXPECT_EQ(badge->bounds(), (Rect{0, 0, 40, 20}));

    TweenTemplate::setZoomBounce(*badge, 2, 0.5, 2);
    runFor(0.75);
    // Halfway back from 80 to 40.
    EXPECT_NEAR(badge->width(), 60, 0.01);
    runFor(0.25);
    EXPECT_EQ(badge->bounds(), (Rect{0, 0, 40, 20}));
}

} // namespace
} // namespace vesko
