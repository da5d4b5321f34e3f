/*
 * Checks when frame clock calls, tweens, timers and poll work run, and what ends them early. The
 * tests move time by hand with runFrames, runFor and step, so the results do not depend on the
 * real clock. Most callbacks append a letter to `log`, which turns order and count into one string
 * to compare, while Ball offers a position that tweens and per-frame calls can move.
 */
#include "platform/core/Timers.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

struct Ball : Object {
    double x() const { return position; }
    void setX(double value) { position = value; }
    void roll(double seconds) { position += seconds; }

    double position = 0;
    Scope moves{this};
};

struct Clocks : AppTest {
    std::function<void()> note(char letter) {
        return [this, letter] { log += letter; };
    }

    std::string log;
    std::shared_ptr<Ball> ball = std::make_shared<Ball>();
};

TEST_F(Clocks, DelayedCallsRunOnTheirFrameInTheOrderScheduled) {
    frameClock().delayCall(owner, 0.2, [&] {
        log += 'a';
        frameClock().delayCall(owner, 0, note('c'));
    });
    // Due slightly earlier than 'a' but scheduled after it. The counts fit sixty frames a second:
    // 11 frames make about 0.183, 12 make 0.2, so both fall due in the same frame and the order of
    // scheduling decides.
    frameClock().delayCall(owner, 0.195, note('b'));
    runFrames(11);
    EXPECT_EQ(log, "");
    runFrames(1);
    EXPECT_EQ(log, "ab");
    // A call with no delay that is scheduled during a frame waits for the next one, so 'c' needs
    // one frame more.
    runFrames(1);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(frameClock().taskCount(), 0u);
}

TEST_F(Clocks, PendingWorkEndsWithItsOwnerOrScope) {
    const auto start = [&](Owner whose, char letter) {
        frameClock().delayCall(whose, 0.1, note(letter));
        // The tween's target is `owner`, which outlives the test's steps, so only the loss of
        // `whose` can end it.
        frameClock().tween(whose, &owner, 0.1).onComplete(note(letter));
        timers().after(whose, 100, note(letter));
    };

    start(ball->moves, 's');
    start(ball, 'b');
    ball->moves.cancelPending();
    runFor(1);
    EXPECT_EQ(log, "bbb");

    start(ball->moves, 's');
    start(ball, 'b');
    // Cancelling on the ball also reaches its scope `moves`, whereas cancelling on the scope above
    // left the ball's own three calls running.
    ball->cancelPending();
    runFor(1);
    start(ball->moves, 's');
    start(ball, 'b');
    ball.reset();
    runFor(1);
    EXPECT_EQ(log, "bbb");
}

TEST_F(Clocks, TheWholeLivesUntilACallOfItsScopeReturns) {
    // `self` is a plain pointer, and the reset drops the test's only reference to the ball. The
    // clock has to hold the ball until the call returns, or setX would write to freed memory.
    frameClock().delayCall(ball->moves, 0, [&, self = ball.get()] {
        ball.reset();
        self->setX(1);
        log += 'a';
    });
    runFrames(1);
    EXPECT_EQ(log, "a");
}

TEST_F(Clocks, ATweenReadsItsStartAfterItsDelayAndRounds) {
    frameClock().tween(owner, ball, 1, Easing::QuadOut).x(21).delay(1).rounded().onComplete(note('a'));
    runFor(0.5);
    ball->setX(10);
    runFor(1);
    // At 1.5 seconds the tween is half done, and QuadOut gives 1 - 0.5 * 0.5 = 0.75. From the 10
    // set during the delay that is 10 + 11 * 0.75 = 18.25, rounded to 18; a start read at once
    // would have given 16.
    EXPECT_EQ(ball->x(), 18);
    runFor(0.5);
    EXPECT_EQ(ball->x(), 21);
    EXPECT_EQ(log, "a");
}

TEST_F(Clocks, ATweenThatIsRemovedOrLosesItsTargetDoesNotComplete) {
    frameClock().tween(owner, ball, 0).x(5).onComplete(note('a'));
    frameClock().removeTweens(ball.get());
    runFrames(1);
    EXPECT_EQ(ball->x(), 0);

    // The tween writes straight to a field of the ball, so it must stop when the ball goes, before
    // its next write.
    frameClock().tween(owner, ball, 1).to(ball->position, 5).onComplete(note('b'));
    runFrames(1);
    ball.reset();
    runFor(2);
    EXPECT_EQ(log, "");
}

TEST_F(Clocks, TweensAndPerFrameCallsAreFoundByTargetAndOwnerAmongMany) {
    std::vector<std::shared_ptr<Ball>> balls(1000);
    for (auto& other : balls) {
        other = std::make_shared<Ball>();
        frameClock().tween(owner, other, 1).x(10);
        frameClock().addPerFrame(other.get(), &Ball::roll);
    }
    frameClock().tween(owner, ball, 1).x(10).onComplete(note('a'));
    frameClock().tween(owner, ball, 2).to(ball->position, 5).onComplete(note('b'));
    EXPECT_TRUE(frameClock().isTweening(ball.get()));
    EXPECT_FALSE(frameClock().hasPerFrame(ball.get(), &Ball::roll));

    frameClock().removeTweens(ball.get());
    frameClock().removePerFrame(balls[1].get(), &Ball::roll);
    EXPECT_FALSE(frameClock().isTweening(ball.get()));
    EXPECT_TRUE(frameClock().isTweening(balls[0].get()));
    EXPECT_FALSE(frameClock().hasPerFrame(balls[1].get(), &Ball::roll));
    EXPECT_TRUE(frameClock().hasPerFrame(balls[2].get(), &Ball::roll));

    runFor(1.5);
    EXPECT_EQ(log, "");
    EXPECT_EQ(ball->x(), 0);
    EXPECT_EQ(balls[1]->x(), 10);
    // The tween leaves this ball at 10 after one second, then `roll` adds about half a second's
    // worth. Ball 1 lost its `roll` and stays at exactly 10.
    EXPECT_GT(balls[2]->x(), 10.4);
    EXPECT_FALSE(frameClock().isTweening(balls[0].get()));

    // An object made where a gone one was is not taken for it.
    balls[3].reset();
    const auto newcomer = std::make_shared<Ball>();
    EXPECT_FALSE(frameClock().hasPerFrame(newcomer.get(), &Ball::roll));
}

TEST_F(Clocks, InTheBackgroundOnlyTimersGoOnAndNothingCatchesUp) {
    frameClock().addPerFrame(ball.get(), &Ball::roll);
    // Adding the same owner and member function again changes nothing: the ball later gains 1 in a
    // second, not 2.
    frameClock().addPerFrame(ball.get(), &Ball::roll);
    frameClock().repeatCall(owner, 0.5, note('f'));
    timers().every(owner, 1000, note('t'), 2);

    eventLoop().setFramesRunning(false);
    runFor(3);
    EXPECT_EQ(log, "tt");
    EXPECT_EQ(timers().now(), 3000);

    eventLoop().setFramesRunning(true);
    runFor(1);
    EXPECT_EQ(log, "ttff");
    EXPECT_NEAR(ball->x(), 1, 1e-9);

    // A single step of a minute moves the ball by no more than the longest frame allowed.
    eventLoop().step(60);
    EXPECT_NEAR(ball->x(), 1 + EventLoop::LONGEST_FRAME, 1e-9);
}

TEST_F(Clocks, WorkAfterAPollWaitsForEveryPollerAndComesBeforeTheFrame) {
    struct Feed : Poller {
        explicit Feed(std::function<void()> message) : deliver(std::move(message)) {}
        void poll() override { deliver(); }
        std::function<void()> deliver;
    };
    const auto first = std::make_shared<Feed>([this] {
        log += 'm';
        eventLoop().afterPoll(owner, note('a'));
    });
    const auto second = std::make_shared<Feed>(note('n'));
    eventLoop().addPoller(first.get());
    eventLoop().addPoller(second.get());
    frameClock().delayCall(owner, 0, [this] {
        log += 'f';
        eventLoop().afterPoll(owner, note('b'));
    });
    runFrames(1);
    EXPECT_EQ(log, "mnaf");
    EXPECT_TRUE(eventLoop().busy()) << "what the frame left waits for the next poll";
    eventLoop().poll();
    // In the second round 'b' comes before 'a', since the frame queued it before this poll's first
    // poller queued another 'a'.
    EXPECT_EQ(log, "mnafmnba");
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    // The values follow from the formulas. ExpoOut at 0.1 is 1 - 2^-1 = 0.5, and BounceIn mirrors
    // BounceOut: 1 - 1.25 / 2.75 is 1.5 / 2.75, where BounceOut is 0.75, which leaves 0.25.
    const std::tuple<Easing, double, double> cases[] = {
        {Easing::InOut, 0.25, 0.0625},           {Easing::ExpoOut, 0.1, 0.5},
        {Easing::BounceOut, 1 / 2.75, 1},        {Easing::BounceOut, 1.5 / 2.75, 0.75},
        {Easing::BounceOut, 0.9999999999, 1},    {Easing::BounceIn, 1.25 / 2.75, 0.25},
        {Easing::ElasticOut, 0.15, 1.353553391},
    };
    for (const auto& [easing, progress, expected] : cases)
        EXPECT_NEAR(ease(easing, progress), expected, 1e-6) << static_cast<int>(easing) << " at " << progress;
}

} // namespace
} // namespace vesko
