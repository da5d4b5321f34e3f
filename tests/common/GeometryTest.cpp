/*
 * Checks walks over a painted floor, the clipping of lines by vector shapes, and the measuring of
 * bitmaps. The walk tests share one mask with a gap in it and mostly go through one helper. The
 * shape test builds its floor from two boxes and sends similar lines through several clipping
 * functions, so that their differing answers stand side by side.
 */
#include "common/util/BitmapUtil.h"
#include "common/util/MathUtil.h"
#include "platform/vg/Drawing.h"
#include "platform/vg/Sprite.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

// Alpha 1 of 255, the faintest pixel that is not fully transparent, and still floor to a walk.
constexpr std::uint32_t FLOOR = 0x01000000;
// The largest signed 32-bit integer. The way from its negative to itself is 4294967294 long, more
// than a signed 32-bit difference can hold.
constexpr double FARTHEST = 2147483647;

std::shared_ptr<vg::Drawing> box(const Rect& area) {
    auto drawing = std::make_shared<vg::Drawing>();
    drawing->fillRect(area, 0xFF0000);
    return drawing;
}

struct Walks : AppTest {
    /// Floor from x 5 to 99, with a gap at x 50.
    Walks() {
        mask.fillRect({5, 0, 95, 40}, FLOOR);
        // Has to come after the floor, which it overwrites.
        mask.fillRect({50, 0, 1, 40}, 0);
    }

    Point walk(Point from, Point to, const vg::DisplayObject* blocker = nullptr) const {
        return MathUtil::findLastIntersectionBitmap(from.x, from.y, to.x, to.y, mask, 1, 0, 0, blocker);
    }

    Bitmap mask{100, 40};
};

// A walk ends one step short of its target: 10 to 20 gives 19. The diagonal takes 8 steps along y,
// its longer axis; after 7 it is at y 17 and x 10 + 6 * 7 / 8 = 15.25, hence 15. Coordinates are
// rounded, which puts 10.4 and 9.6 on the start pixel. Empty pixels ahead of the floor do not end
// a walk, yet one that finds no floor at all counts as stopped.
TEST_F(Walks, EndAtTheEdgeOfTheFloorAndTellWhetherItStoppedThem) {
    const struct {
        const char* what;
        Point from, to, end;
        bool stopped;
    } cases[] = {
        {"one short of the target", {10, 10}, {20, 10}, {19, 10}, false},
        {"a diagonal", {10, 10}, {16, 18}, {15, 17}, false},
        {"a gap of one pixel", {10, 10}, {90, 10}, {49, 10}, true},
        {"a target in the gap", {10, 10}, {50, 10}, {49, 10}, true},
        {"the next pixel", {10, 10}, {11, 11}, {10, 10}, false},
        {"the same pixel", {10, 10}, {10.4, 9.6}, {10, 10}, false},
        {"the same pixel off the floor", {50, 10}, {50.4, 9.6}, {50, 10}, true},
        {"onto the floor", {0, 10}, {90, 10}, {49, 10}, true},
        {"onto the floor and to the target", {0, 10}, {40, 10}, {39, 10}, false},
        {"never on the floor", {0, 10}, {0, 30}, {0, 29}, true},
        {"out of the mask", {60, 10}, {500, 10}, {99, 10}, true},
        {"to the end of the numbers", {60, 10}, {60, -FARTHEST}, {60, 0}, true},
        {"from the end of the numbers", {FARTHEST, 10}, {-FARTHEST, 10}, {51, 10}, true},
        {"past the mask", {-FARTHEST, 99}, {FARTHEST, 99}, {FARTHEST - 1, 99}, true},
        {"no number", {10, 10}, {NOT_A_NUMBER, 10}, {10, 10}, true},
    };
    for (const auto& c : cases) {
        const MathUtil::BitmapWalk walked = MathUtil::walkOverBitmap(c.from.x, c.from.y, c.to.x, c.to.y, mask);
        EXPECT_EQ(walked.end, c.end) << c.what;
        EXPECT_EQ(walked.stopped, c.stopped) << c.what;
        EXPECT_EQ(walk(c.from, c.to), c.end) << c.what;
    }
}

TEST_F(Walks, AVisibleBlockerAnywhereOnTheWayKeepsThePlayerAtTheStart) {
    const auto blocker = box({30, 0, 4, 40});
    EXPECT_EQ(walk({10, 10}, {29, 10}, blocker.get()), (Point{28, 10}));
    // The target pixel is tested too: without the blocker this walk would end at 29, just beside
    // it. A hit sends the player back to the start, not to the blocker's edge.
    EXPECT_EQ(walk({10, 10}, {30, 10}, blocker.get()), (Point{10, 10}));
    EXPECT_EQ(walk({10, 10}, {FARTHEST, 10}, blocker.get()), (Point{10, 10}));
    EXPECT_TRUE(MathUtil::walkOverBitmap(10, 10, 40, 10, mask, 1, 0, 0, blocker.get()).stopped);
    blocker->setVisible(false);
    EXPECT_EQ(walk({10, 10}, {40, 10}, blocker.get()), (Point{39, 10}));
}

TEST_F(Walks, AreClippedByShapesToo) {
    using namespace MathUtil;
    const auto floor = std::make_shared<vg::Sprite>();
    floor->addChild(box({0, 0, 21, 20}));
    floor->addChild(box({40, 0, 20, 20}));

    EXPECT_EQ(findLastIntersection(4, 5, 50, 5, *floor), (Point{20, 5}));
    // From a start off the floor, findLastIntersection goes on to the second box and reaches the
    // target, while getIntersection below stays where it began.
    EXPECT_EQ(findLastIntersection(30, 5, 50, 5, *floor), (Point{50, 5}));
    EXPECT_EQ(getIntersection(4, 5, 50, 5, *floor), (Point{20, 5}));
    EXPECT_EQ(getIntersection(30, 5, 50, 5, *floor), (Point{30, 5}));
    EXPECT_EQ(getIntersection(4, 5, 22, 5, *floor), (Point{22, 5}));
    EXPECT_EQ(getIntersectionRounded(4, 5, 22, 5, *floor, 0.5, 0, 0, 3), (Point{16, 5}));
    EXPECT_EQ(getIntersectionIgnoreEmptySpace(4, 5, 50, 5, *floor), (Point{50, 5}));
    EXPECT_EQ(getIntersectionReverse(4, 5, 30, 5, *floor), (Point{22, 5}));
}

using Bitmaps = AppTest;

TEST_F(Bitmaps, TheirPaintedRegionIsFound) {
    Bitmap bitmap(10, 10);
    EXPECT_EQ(BitmapUtil::findOpaqueRegionHit(bitmap, IntRect{2, 3, 5, 5}), (IntRect{2, 3, 0, 0}));
    // With nothing painted, the result is that of edges at 10000 and -10000: the width is -10000 -
    // 10000.
    EXPECT_EQ(BitmapUtil::getOpaqueRegion(bitmap), (IntRect{10000, 10000, -20000, -20000}));

    bitmap.setPixel(1, 1, 0xFEFF00FF);
    bitmap.setPixel(6, 7, 0xFF123456);
    // Alpha 0xFE is not enough here, so just the pixel at (6, 7) is found.
    EXPECT_EQ(BitmapUtil::findOpaqueRegionHit(bitmap), (IntRect{6, 7, 1, 1}));
    EXPECT_EQ(BitmapUtil::findOpaqueRegionHitBimap(bitmap), Bitmap(1, 1, 0xFF123456));
    EXPECT_EQ(BitmapUtil::getOpaqueRegion(bitmap), (IntRect{1, 7, 6, 1}));
}

TEST_F(Bitmaps, ACaptureStartsAtTheObjectsBounds) {
    EXPECT_EQ(BitmapUtil::captureAsBitmap(*box({-3, 8, 4, 2})), Bitmap(4, 2, 0xFFFF0000));
}

} // namespace
} // namespace vesko
