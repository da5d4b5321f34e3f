/*
 * Checks the lights, the single beam and the photographers of the show's stage, mostly by running
 * a few frames or seconds and reading the state left behind. The fixture holds a set of lights
 * made for a stronger device, and tests light avatars with it through addSpotLight. Tests of the
 * weaker device switch the shared profile first and then build objects of their own.
 */
#include "common/DeviceProfile.h"
#include "common/EventType.h"
#include "module/fashionshow/FashionStage.h"
#include "module/fashionshow/SpotLight.h"
#include "module/fashionshow/SpotLightDraw.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/DisplayEvent.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

class StageLights : public StageTest {
protected:
    StageLights() {
        // Must come before the lights are made: with the flag true, a new SpotLight has no beams.
        instance<DeviceProfile>().android = false;
        lights = std::make_shared<SpotLight>();
    }

    static std::shared_ptr<Sprite> avatarAt(double x, double y) {
        const auto avatar = std::make_shared<Sprite>();
        avatar->setPosition(x, y);
        stage().addChild(avatar);
        return avatar;
    }

    // Counts the beams that hold a target, whether or not they are visible.
    int litBeams() const {
        return static_cast<int>(std::ranges::count_if(
            lights->spotlightList(), [](const auto& beam) { return beam->spotlightTarget() != nullptr; }));
    }

    std::shared_ptr<SpotLight> lights;
};

TEST_F(StageLights, FollowUpToEightAvatarsAndPutTheirPoolAtTheirFeet) {
    ASSERT_EQ(lights->spotlightList().size(), 8u);
    std::vector<std::shared_ptr<Sprite>> avatars;
    for (int index = 0; index < 8; ++index) {
        avatars.push_back(avatarAt(200 + index * 80, 580));
        EXPECT_TRUE(lights->addSpotLight(avatars.back()));
    }
    // All eight beams hold a target by now, so a ninth avatar gets null instead of taking over a
    // beam.
    EXPECT_EQ(lights->addSpotLight(avatarAt(900, 580)), nullptr);
    EXPECT_EQ(lights->addSpotLight(nullptr), nullptr);

    const auto first = lights->spotlightList().front();
    // The beam was lit while the avatar stood at x 200. Moving it afterwards shows that one frame
    // is enough to follow; the beam's own y is 26 less than the avatar's 580.
    avatars[0]->setPosition(400, 580);
    runFrames(1);
    EXPECT_EQ(first->position(), (Point{400, 554}));
    EXPECT_NEAR(first->bounds().bottom(), 604, 1) << "the pool is centred 1 px above the feet";
    EXPECT_TRUE(first->visible());

    lights->removeAllSpotLight();
    EXPECT_EQ(litBeams(), 0);
    EXPECT_FALSE(first->visible());
}

TEST_F(StageLights, GiveOneAvatarTwoBeamsAndFreeThemOneByOne) {
    const auto avatar = avatarAt(300, 580);
    const auto one = lights->addSpotLight(avatar);
    const auto two = lights->addSpotLight(avatar);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    // Each call frees one beam, the one given first, and returns the avatar. An avatar without a
    // beam gives null.
    EXPECT_EQ(lights->removeSpotLight(avatar), avatar);
    EXPECT_EQ(one->spotlightTarget(), nullptr);
    EXPECT_EQ(two->spotlightTarget(), avatar.get());
    EXPECT_EQ(lights->removeSpotLight(avatarAt(1, 1)), nullptr);

    // No frame runs before the count, so the release may not wait for the next frame.
    avatar->removeFromParent();
    EXPECT_EQ(litBeams(), 0) << "a target taken off the room loses its light";
}

TEST_F(StageLights, HandAFarTargetToAFreeBeamOnEveryFrame) {
    const auto avatar = avatarAt(1400, 580);
    lights->addSpotLight(avatar);
    // Counting after every single frame catches a beam that lets go in one frame and is replaced
    // only in the next: the count would be 0 in between.
    for (int frame = 0; frame < 3; ++frame) {
        runFrames(1);
        EXPECT_EQ(litBeams(), 1);
        EXPECT_EQ(lights->spotlightList().front()->spotlightTarget(), avatar.get());
    }
}

TEST_F(StageLights, DrawNothingAtTheFirstPlaceOfTheirDrawing) {
    SpotLightDraw beam;
    beam.drawSpotLight(0, 0);
    EXPECT_TRUE(beam.bounds().empty());
    beam.drawSpotLight(10, 0);
    EXPECT_FALSE(beam.bounds().empty());
}

TEST_F(StageLights, PickFloorSpotsOnTheFrontOfTheStage) {
    // Two spots use four draws, x before y. The draws 0 and 0.5 give x 218 and 530, a span of
    // about 624; 0.9999 and 0.25 give y 610 and 565. Drawing in another order would change both
    // points.
    chance().supply({0, 0.9999, 0.5, 0.25});
    EXPECT_THAT(SpotLight::getWalkPathList(2), testing::ElementsAre(Point{218, 610}, Point{530, 565}));
    EXPECT_TRUE(SpotLight::getWalkPathList(0).empty());
}

TEST_F(StageLights, AreLeftOutOnWeakerDevicesButStillSayTheyAreReady) {
    instance<DeviceProfile>().android = true;
    const auto weak = std::make_shared<SpotLight>();
    int ready = 0;
    weak->addEventListener(EventType::SPRITE_GENERATED, &owner, [&] { ++ready; });
    EXPECT_TRUE(weak->spotlightList().empty());
    EXPECT_EQ(weak->addSpotLight(avatarAt(300, 580)), nullptr);
    EXPECT_EQ(weak->removeSpotLight(avatarAt(300, 580)), nullptr);
    // The two runs bracket the signal: nothing by 0.9 seconds, exactly one by 1.1. Listeners added
    // after construction therefore still hear it.
    runFor(0.9);
    EXPECT_EQ(ready, 0);
    runFor(0.2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(SpotLight::getWalkPathList(3).size(), 3u);
}

TEST_F(StageLights, ShutDownTakesTheBeamsAway) {
    lights->addSpotLight(avatarAt(300, 580));
    lights->dispose();
    lights->shutDown();
    EXPECT_TRUE(lights->spotlightList().empty());
    EXPECT_TRUE(lights->lightList().empty());
    // Nothing is compared here; the frames show that no update still reaches for the beams that
    // are gone.
    runFrames(2);
}

TEST_F(StageLights, PhotographersComeOnceAllSixHaveArrived) {
    FashionStage photographers;
    int complete = 0;
    photographers.addEventListener(DisplayEvent::COMPLETE, &owner, [&] { ++complete; });
    photographers.start();
    runFor(1);
    ASSERT_EQ(photographers.photographerList().size(), 6u);
    EXPECT_EQ(complete, 1);
    for (const auto& photographer : photographers.photographerList()) {
        // Photographers 1, 4 and 5 are mirrored by a scale of -1; the other three keep 1.
        const bool right = photographer->name() == "photographer1" || photographer->name() == "photographer4" ||
                           photographer->name() == "photographer5";
        EXPECT_EQ(photographer->scaleX(), right ? -1 : 1) << photographer->name();
        EXPECT_EQ(photographer->numFrames(), 3);
    }
    photographers.dispose();
    EXPECT_TRUE(photographers.photographerList().empty());

    instance<DeviceProfile>().android = true;
    FashionStage none;
    none.start();
    runFor(1);
    EXPECT_TRUE(none.photographerList().empty());
}

// The order is neither a plain queue, which would end at 150, nor a plain stack, which would end
// at 100. The beam sets off for the first point at once, and the waiting points are then taken
// newest first: 150, then 300.
TEST_F(StageLights, ABeamMovesByItselfToTheLatestPointFirst) {
    SpotLightDraw beam;
    beam.addTarget({100, 0}, 0, 100);
    beam.addTarget({300, 0}, 0, 100);
    beam.addTarget({150, 0}, 0, 100);
    EXPECT_TRUE(beam.moving());
    runFor(1.5);
    EXPECT_NEAR(beam.x(), 150, 2);
    runFor(3);
    EXPECT_EQ(beam.position(), (Point{300, 0})) << "the point asked for last came first";
    EXPECT_FALSE(beam.moving());
}

} // namespace
} // namespace vesko
