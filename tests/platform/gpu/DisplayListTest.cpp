/*
 * Checks the display tree on a test stage: the order and parents of children, bounds, stage
 * notices, disposal, texture counts and clip playback. Boxes get short names, so the order of
 * children reads as a string, and stage() is the root that decides whether a child counts as on
 * stage. Several tests change the tree from inside a listener, where a half-finished move would
 * show.
 */
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Shape.h"
#include "platform/gpu/TextureAtlas.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

using DisplayList = StageTest;

std::shared_ptr<Quad> addBox(Sprite& parent, std::string name, const Rect& area = {0, 0, 10, 10}) {
    auto box = parent.addNew<Quad>(area.width, area.height, 0);
    box->setName(std::move(name));
    box->setPosition(area.x, area.y);
    return box;
}

std::string order(const Sprite& parent) {
    std::string names;
    for (const auto& child : parent.children())
        names += child->name();
    return names;
}

TEST_F(DisplayList, ChildrenMoveBetweenPlacesAndParents) {
    const auto first = stage().addNew<Sprite>();
    const auto second = first->addNew<Sprite>();
    second->setName("s");
    const auto a = addBox(*first, "a");
    const auto b = addBox(*first, "b");

    // Adding a child to the parent it already has moves it to the end and makes no second entry.
    first->addChild(a);
    EXPECT_EQ(order(*first), "sba");
    // An index below 0 is taken as the front.
    first->addChildAt(a, -5);
    EXPECT_EQ(order(*first), "asb");

    second->addChild(b);
    // `b` now belongs to `second`, so `first` does not remove it, although `contains` still finds
    // it further down.
    first->removeChild(b);
    // `first` is the parent of `second`. Adding it there would close a loop, so the call leaves
    // the tree as it was.
    second->addChild(first);
    EXPECT_EQ(order(*first), "as");
    EXPECT_EQ(order(*second), "b");
    EXPECT_TRUE(first->contains(b.get()));
    EXPECT_EQ(first->childByName("b"), nullptr);
}

TEST_F(DisplayList, BoundsFollowChildrenPivotRotationAndScale) {
    const auto group = stage().addNew<Sprite>();
    group->setPosition(100, 200);
    EXPECT_EQ(group->bounds(), (Rect{100, 200, 0, 0}));

    addBox(*group, "a", {-10, 0, 20, 10});
    const auto b = addBox(*group, "b", {20, 30, 10, 10});
    EXPECT_EQ(group->bounds(), (Rect{90, 200, 40, 40}));

    group->setScaleX(-1);
    // The width is 40 at a scale of -1, so 80 doubles the scale and keeps the mirroring.
    group->setWidth(80);
    EXPECT_EQ(group->scaleX(), -2);
    // `b` spans 20 to 30 inside the group, which maps to 100 - 2 * 30 = 40 up to 100 - 2 * 20 =
    // 60.
    EXPECT_EQ(b->stageBounds(), (Rect{40, 230, 20, 10}));
    EXPECT_EQ(b->globalToLocal({50, 235}), (Point{5, 5}));

    const auto bar = addBox(stage(), "bar", {50, 50, 40, 10});
    bar->centerPivot();
    bar->setRotation(toRadians(90));
    // The centre lies on (50, 50), and after the quarter turn the bar is 10 wide and 40 high: 50 -
    // 5 = 45 and 50 - 20 = 30.
    EXPECT_NEAR(bar->bounds().x, 45, 1e-9);
    EXPECT_NEAR(bar->bounds().y, 30, 1e-9);
    EXPECT_NEAR(bar->height(), 40, 1e-9);
}

TEST_F(DisplayList, ShapeBoundsHugCurvesAndIncludeTheLine) {
    const auto shape = std::make_shared<Shape>();
    shape->lineStyle(2);
    shape->moveTo(10, 100);
    shape->curveTo(30, 0, 50, 100);
    const Rect box = shape->bounds();
    EXPECT_NEAR(box.x, 9, 1e-6);
    // The curve peaks halfway at 0.25 * 100 + 0.5 * 0 + 0.25 * 100 = 50, and half the line's width
    // takes off 1. Bounds drawn round the control point would reach up to 0.
    EXPECT_NEAR(box.y, 49, 1e-6);
    EXPECT_NEAR(box.right(), 51, 1e-6);

    shape->clear();
    EXPECT_TRUE(shape->bounds().empty());
}

TEST_F(DisplayList, StageNoticesReachDescendantsOnceEvenWhenAListenerRemovesAgain) {
    const auto panel = std::make_shared<Sprite>();
    const auto box = addBox(*panel, "box");
    std::string heard;
    box->addEventListener(DisplayEvent::ADDED_TO_STAGE, &owner, [&] { heard += "on "; });
    box->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, &owner, [&] {
        heard += "off ";
        panel->removeFromParent();
    });
    stage().addEventListener(DisplayEvent::REMOVED, &owner, [&] { heard += "removed "; });

    stage().addChild(panel);
    // The panel is already here, so the box gets no second notice.
    stage().addChild(panel);
    panel->removeFromParent();

    EXPECT_EQ(heard, "on removed off ");
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(DisplayList, AChildThatAListenerMovesAsItLeavesHasOneParentAndHearsTheTruth) {
    const auto shelf = stage().addNew<Sprite>();
    const auto offStage = std::make_shared<Sprite>();
    const auto box = addBox(stage(), "box");
    int departures = 0;
    box->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, &owner, [&] { ++departures; });

    box->addEventListener(DisplayEvent::REMOVED, &owner, [&] { shelf->addChild(box); });
    // The listener puts the box on the shelf while this call is moving it. The listener's choice
    // stands, and as the shelf is on stage too, the box never hears that it left.
    offStage->addChild(box);
    EXPECT_EQ(box->parent(), shelf.get());
    EXPECT_EQ(offStage->numChildren(), 0);
    EXPECT_EQ(departures, 0);

    box->addEventListener(DisplayEvent::REMOVED, &owner, [&] { box->removeFromParent(); });
    box->removeFromParent();
    EXPECT_EQ(departures, 1);
}

TEST_F(DisplayList, DisposingTwiceIsHarmlessAndEndsPendingWork) {
    const auto panel = stage().addNew<Sprite>();
    const auto image = panel->addNew<Image>(plainTexture(4, 4));
    bool called = false;
    frameClock().delayCall(image, 0.1, [&] { called = true; });

    panel->removeFromParent(true);
    panel->removeFromParent(true);
    runFor(1);

    EXPECT_FALSE(called);
    // The panel still measures its image, so disposal leaves the children in place. The texture,
    // which others may share, stays usable as well.
    EXPECT_EQ(panel->width(), 4);
    EXPECT_FALSE(image->texture()->isDisposed());
}

TEST_F(DisplayList, TexturesAreCountedUntilFreedOrDropped) {
    const LiveCounts before = LiveCounts::now();
    TextureAtlas atlas(Texture::fromBitmap(Bitmap(16, 8), {.scale = 2}));
    atlas.addRegion("a", {0, 0, 2, 2});
    const auto one = atlas.texture("a");
    const auto other = atlas.texture("a");
    EXPECT_EQ(atlas.page()->width(), 8);
    EXPECT_EQ(atlas.texture("A"), nullptr);
    // Bytes are counted in pixels of the bitmap, not in the halved size that a scale of 2 gives
    // the page.
    EXPECT_EQ(LiveCounts::now().textureBytes - before.textureBytes, 16 * 8 * 4);

    one->dispose();
    EXPECT_FALSE(other->isDisposed());
    atlas.page()->setPermanent(true);
    // A permanent page survives this call. Once the flag is off, the same call frees the page, and
    // `other`, a region of it, counts as disposed too.
    one->disposeWithBase();
    EXPECT_FALSE(other->isDisposed());

    atlas.page()->setPermanent(false);
    one->disposeWithBase();
    one->disposeWithBase();
    EXPECT_TRUE(other->isDisposed());
    plainTexture(5, 5)->update(Bitmap(9, 9));
    // The atlas and its textures still exist here, so the counts fall on disposal and do not wait
    // for the objects to be destroyed.
    EXPECT_EQ(LiveCounts::now(), before);
}

TEST_F(DisplayList, ClipPlaysItsDurationsThenLoopsOrStops) {
    const auto clip = stage().addNew<AnimatedClip>(plainTexture(1, 1), 10);
    clip->addFrame(plainTexture(2, 2), 0.3);
    clip->addFrame(plainTexture(3, 3));
    int completions = 0;
    clip->addEventListener(DisplayEvent::COMPLETE, &owner, [&] { ++completions; });

    runFor(1);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();
    clip->play();
    // The first image lasts 0.1 at ten a second and the second 0.3, so the change is due at 0.4.
    // At sixty frames a second that is frame 24, and the clip is over at 30. A second play() must
    // not double the pace.
    runFrames(23);
    EXPECT_EQ(clip->width(), 2);
    runFrames(1);
    EXPECT_EQ(clip->width(), 3);
    runFrames(6);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 1);

    clip->setLoop(false);
    runFor(2);
    // Without looping the clip rests on its last image instead of going back to the first, and it
    // completes just once more.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(clip->isPlaying());
}

} // namespace
} // namespace vesko
