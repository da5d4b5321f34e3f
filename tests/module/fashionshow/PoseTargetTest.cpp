/*
 * Checks the pose spot of the fashion show, PoseHereIndicator, and the labels PosePoint and
 * WrongPose. A test hands over the spots with start, and nextPose takes the next one and sets off
 * a count. The fixture notes on the timers' clock when posing is enabled and when a pose fails,
 * and tests step time with runFor and compare those notes with the moment nextPose was called. A
 * pose under way ends by captureScore or, left unjudged, by the fail callback.
 */
#include "common/EventType.h"
#include "module/fashionshow/PoseHereIndicator.h"
#include "module/fashionshow/PosePoint.h"
#include "module/fashionshow/WrongPose.h"
#include "platform/core/Timers.h"
#include "platform/gpu/TextField.h"
#include "shell/IPlayerAvatar.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

/// Stands where it is put.
class Standing final : public IPlayerAvatar {
public:
    Standing(double x, double y) : _x(x), _y(y) {}

    std::shared_ptr<User> user() const override { return nullptr; }
    double x() const override { return _x; }
    double y() const override { return _y; }
    std::shared_ptr<Sprite> avatar() const override { return nullptr; }
    void animate(int) override {}
    void destroyReal(bool) override {}

private:
    double _x;
    double _y;
};

class PoseTarget : public StageTest {
protected:
    PoseTarget() {
        target->addEventListener(EventType::POSE_ENABLED, &owner, [this] { enabledAt.push_back(timers().now()); });
        target->setFailCallBack([this] { failures.push_back(timers().now()); });
        stage().addChild(target);
        runFor(0.5);
    }

    /// Starts a pose, and gives the moment on the millisecond clock.
    std::int64_t nextPose(int limit = 8) {
        // The clock is read before the call, so delays are measured from the request for the pose.
        const std::int64_t now = timers().now();
        target->nextPose(limit);
        return now;
    }

    // Gives null while there is no poseTimer bubble. The tests use the result unchecked, so they
    // call this during a count.
    std::shared_ptr<TextField> count() const {
        const auto bubble = target->childAs<Sprite>("poseTimer");
        return bubble ? bubble->childAs<TextField>("timer") : nullptr;
    }

    std::shared_ptr<PoseHereIndicator> target = std::make_shared<PoseHereIndicator>();
    std::vector<std::int64_t> enabledAt;
    std::vector<std::int64_t> failures;
};

TEST_F(PoseTarget, CountsDownToTheFlashAndFailsAnUnjudgedPose) {
    target->start({{300, 560}, {700, 600}});
    ASSERT_EQ(target->poseList().size(), 8u);
    const std::int64_t started = nextPose();
    EXPECT_EQ(target->position(), (Point{300, 560}));
    EXPECT_TRUE(target->poseActive());
    EXPECT_EQ(target->flashTime(), PoseHereIndicator::NO_FLASH);

    // Measured from nextPose, posing is enabled at about 3.1 s, the flash comes at 6.1 s and the
    // failure at 7.6 s. The steps below stop at 3.0, 3.2, 5.2, 6.15, 7.45 and 7.65 s, close on
    // both sides of the enabling and of the failure.
    runFor(3);
    EXPECT_TRUE(enabledAt.empty());
    runFor(0.2);
    ASSERT_EQ(enabledAt.size(), 1u);
    EXPECT_NEAR(enabledAt[0] - started, 3099, 20);
    EXPECT_NEAR(target->flashTime() - started, 6099, 20);
    EXPECT_EQ(count()->text(), "3");
    EXPECT_EQ(target->childByName("poseHerePanel")->alpha(), 0);

    runFor(2);
    EXPECT_EQ(count()->text(), "1");
    runFor(0.95);
    EXPECT_GT(target->childByName("cameraFlash")->alpha(), 0);
    EXPECT_EQ(target->childByName("poseTimer")->alpha(), 0);
    // The flash time must outlast the flash itself, because a pose struck late is still measured
    // against it.
    EXPECT_NEAR(target->flashTime() - started, 6099, 20);
    runFor(1.3);
    EXPECT_TRUE(failures.empty());
    runFor(0.2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NEAR(failures[0] - started, 7600, 40);
    EXPECT_EQ(enabledAt.size(), 1u);
}

TEST_F(PoseTarget, ScoresAPoseByItsTimeFromTheFlash) {
    target->start({{300, 560}, {500, 570}});
    nextPose();
    runFor(6.2);
    const std::int64_t flash = target->flashTime();
    // The step is worked out from the flash and the current clock, not fixed, so the delta is
    // exactly 80 ms and does not depend on where runFor ended.
    timers().advance(static_cast<double>(flash + 80 - timers().now()));
    target->captureScore();
    EXPECT_EQ(target->timeDelta(), 80);
    EXPECT_EQ(target->timingScore(), 40);
    EXPECT_EQ(target->starRating(), 5);
    runFor(2);
    EXPECT_TRUE(failures.empty()) << "a judged pose does not fail";

    // Judged before the count began, a pose is more than ten seconds late.
    nextPose();
    target->captureScore();
    EXPECT_GT(target->timeDelta(), 10000);
    // A timing score of 0 still leaves one star.
    EXPECT_EQ(target->timingScore(), 0);
    EXPECT_EQ(target->starRating(), 1);
}

TEST_F(PoseTarget, AsksOnlyForPosesBelowTheLimitAndStopsWhenTheSpotsRunOut) {
    target->start({{300, 560}, {320, 560}, {340, 560}, {360, 560}});
    nextPose(4);
    EXPECT_LT(target->pose(), 4);
    // No pose from 0 upwards is below a limit of 0; the expected result is then POSE_CRY.
    nextPose(0);
    EXPECT_EQ(target->pose(), PoseHereIndicator::POSE_CRY);
    EXPECT_EQ(target->childAs<Sprite>("poseHerePanel")->childAs<TextField>("poseTypeIndicator")->text(), "2. Cry");
    EXPECT_EQ(target->childAs<Sprite>("poseHerePanel")->childByName("cryIcon")->alpha(), 1);
    EXPECT_EQ(target->childAs<Sprite>("poseHerePanel")->childByName("waveIcon")->alpha(), 0);
    nextPose();
    nextPose();
    EXPECT_EQ(target->position(), (Point{360, 560}));
    EXPECT_TRUE(target->walkPathList().empty());

    // The fourth pose left the flag on. It is cleared by hand so that the last check can tell
    // whether a fifth call switches it on again.
    target->setPoseActive(false);
    nextPose();
    EXPECT_FALSE(target->poseActive()) << "a fifth pose shows nothing";
}

TEST_F(PoseTarget, ColoursTheCountByWhetherTheAvatarStandsOnTheSpot) {
    // From the spot at (300, 560), near is 30 across and 40 down, a distance of 50, and counts as
    // on the spot. One pixel further down, far is outside.
    const auto near = std::make_shared<Standing>(330, 600);
    const auto far = std::make_shared<Standing>(330, 601);
    target->start({{300, 560}});
    target->setTargetObject(near);
    nextPose();
    runFor(3.3);
    EXPECT_EQ(count()->color(), 0x00FF00u);
    target->setTargetObject(far);
    runFor(0.1);
    EXPECT_EQ(count()->color(), 0xFF0000u);
}

TEST_F(PoseTarget, EndsAPhaseOrTheWholeShow) {
    target->start({{300, 560}, {400, 560}});
    nextPose();
    // This hides the spot and empties the pose list at once, but does not cancel the count, which
    // still reports its failure.
    target->stopIndication();
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_FALSE(target->poseActive());
    EXPECT_TRUE(target->poseList().empty());
    runFor(8);
    EXPECT_EQ(failures.size(), 1u) << "a count under way runs to its end";
    // With the pose list emptied, nextPose starts nothing until start is called again.
    target->nextPose(8);
    EXPECT_FALSE(target->poseActive());

    target->start({{300, 560}, {400, 560}});
    nextPose();
    // Five seconds lie inside the count. With the four after stopPose they pass 7.6 s, where the
    // second failure would otherwise fall.
    runFor(5);
    target->stopPose();
    runFor(4);
    EXPECT_EQ(failures.size(), 1u) << "nothing follows once the show is left";
    EXPECT_EQ(target->walkPathList().size(), 1u);
}

using PoseLabels = StageTest;

TEST_F(PoseLabels, CentreTheirStarsAndKeepTheirWords) {
    const auto label = std::make_shared<PosePoint>();
    stage().addChild(label);
    runFor(0.5);
    ASSERT_TRUE(label->label());
    EXPECT_EQ(label->label()->text(), "POSE!");

    const auto star = [&](int index) { return label->childByName("s" + std::to_string(index)); };
    // The row is measured first, because setPosePoints moves the stars.
    const double left = star(1)->x();
    const double row = star(5)->x() - left + star(5)->width();
    const int step = toInt(row / 5);

    label->setPosePoints(2);
    EXPECT_EQ(star(1)->alpha(), 1);
    EXPECT_EQ(star(2)->alpha(), 1);
    EXPECT_EQ(star(3)->alpha(), 0);
    // The lit stars are centred in the full row. With a row of 100 the step is 20, so two stars
    // take 40 and start (100 - 40) / 2 = 30 to the right of the old left edge.
    EXPECT_EQ(star(1)->x(), toInt(left + (row - 2 * step) / 2));
    EXPECT_EQ(star(2)->x(), star(1)->x() + step);
    EXPECT_EQ(label->posePoints(), 0);

    label->setPosePoints(0);
    for (int index = 1; index <= 5; ++index)
        EXPECT_EQ(star(index)->alpha(), 0);
    label->setPosePoints(5);
    EXPECT_EQ(star(1)->x(), toInt(left + (row - 5 * step) / 2));
    EXPECT_EQ(star(5)->x(), star(1)->x() + 4 * step);

    const auto wrong = std::make_shared<WrongPose>();
    ASSERT_TRUE(wrong->label()) << "complete at once";
    EXPECT_EQ(wrong->label()->text(), "WRONG POSE/LOCATION!");
}

} // namespace
} // namespace vesko
