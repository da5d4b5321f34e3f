/*
 * Checks small helpers that do not build on one another: random order and numbers, list editing,
 * formatting, cloning, saved object states and layout. Each test therefore sets up its own data,
 * and the two layout tests share a builder of quads. Several expectations pin down results that a
 * caller would not guess, such as what a return value means or what the fields of a rectangle
 * hold.
 */
#include "common/util/Util.h"

#include "common/util/ArrayUtil.h"
#include "common/util/LayoutManager.h"
#include "common/util/ObjectStateCapture.h"
#include "common/util/ObjectUtil.h"
#include "common/util/PriceUtil.h"
#include "common/util/RegUtil.h"
#include "platform/gpu/Quad.h"
#include "platform/vg/Drawing.h"
#include "platform/vg/Sprite.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using Utils = AppTest;

TEST_F(Utils, ShuffleNeverLeavesTheLastEntryLastButRandomizeIsFair) {
    std::map<std::vector<int>, int> shuffled;
    std::map<std::vector<int>, int> randomized;
    for (int round = 0; round < 3000; ++round) {
        std::vector list{1, 2, 3};
        ++randomized[Util::randomize(list)];
        // randomize has to leave the list as it was, or a 3 could come last here. Two of the six
        // orders end with 3, which leaves four.
        ++shuffled[Util::shuffle(list)];
    }
    EXPECT_EQ(shuffled.size(), 4U);
    for (const auto& [order, count] : shuffled)
        EXPECT_NE(order.back(), 3);
    EXPECT_EQ(randomized.size(), 6U);
    // 3000 / 6 = 500, and 80 is nearly four standard deviations.
    for (const auto& [order, count] : randomized)
        EXPECT_NEAR(count, 500, 80);

    std::vector part{1, 2, 3, 4, 5};
    // Covers indexes 2 to 3, both included. The last of these two may not stay last, so a swap is
    // the sole outcome.
    EXPECT_THAT(Util::shuffle(part, 2, 3), ElementsAre(1, 2, 4, 3, 5));
}

TEST_F(Utils, RandomGivesMultiplesOfItsStep) {
    chance().supply({0, 0.999, 0, 0.999});
    EXPECT_EQ(Util::random(5, 1), 1);
    EXPECT_EQ(Util::random(5, 1), 5);
    // The bounds widen to multiples of 2: 1 becomes 0 and 5 becomes 6.
    EXPECT_EQ(Util::random(1, 5, 2), 0);
    EXPECT_EQ(Util::random(1, 5, 2), 6);
}

TEST_F(Utils, ListsAreEditedByLooseEquality) {
    std::vector<std::string> names{"a", "5", "a"};
    EXPECT_FALSE(ArrayUtil::add(names, "a"));
    EXPECT_TRUE(ArrayUtil::add(names, "b"));
    // remove answers false when it took something out and true when nothing matched. It takes one
    // of the two "a" entries and leaves the other; the number 5 then matches the text "5".
    EXPECT_FALSE(ArrayUtil::remove(names, "a"));
    EXPECT_FALSE(ArrayUtil::remove(names, 5));
    EXPECT_TRUE(ArrayUtil::remove(names, "z"));
    // The list is down to {a, b}, so index 2 is its end, and nothing is inserted there.
    ArrayUtil::insertAt(names, "never", 2);
    EXPECT_THAT(ArrayUtil::insertAt(names, "c", 1), ElementsAre("a", "c", "b"));
}

TEST_F(Utils, TextsAreFormatted) {
    EXPECT_EQ(RegUtil::regReplace("[0] and [0] met [1]", "mia"), "mia and mia met [1]");
    // Arguments go in one after the other, so the "[1]" put in for [0] is itself replaced by 2.5.
    EXPECT_EQ(RegUtil::regReplace("[0]!", "[1]", 2.5), "2.5!");
    const std::map<int, std::string> prices{
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {100000, "100,000"}, {1234567, "1,234,567"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : prices)
        EXPECT_EQ(PriceUtil::onGetPriceStr(amount), text);
}

TEST_F(Utils, ACloneSharesItsChildRecords) {
    struct Record {
        int number = 0;
        std::shared_ptr<int> child;
    };
    const auto source = std::make_shared<Record>(Record{7, std::make_shared<int>()});
    const auto copy = ObjectUtil::clone(source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->number, 7);
    // The copy is shallow: a change to the child through one record shows in the other.
    EXPECT_EQ(copy->child, source->child);
    EXPECT_EQ(ObjectUtil::clone(std::shared_ptr<Record>()), nullptr);
}

TEST_F(Utils, ACapturedObjectIsPutBack) {
    const auto parent = std::make_shared<vg::Sprite>();
    const auto object = std::make_shared<vg::Drawing>();
    object->fillRect({0, 0, 10, 10}, 0);
    object->setName("tomb");
    object->setX(5);
    parent->addChild(object);

    ObjectStateCapture states(true);
    // Captures the state with y replaced, which is why revertAll yields (5, 9) although y was 0.
    states.captureOverride(*object, {.y = 9});
    states.applyAll({.x = 50, .width = 30, .visible = false});
    // The width is set by scaling: 30 / 10.
    EXPECT_EQ(object->scaleX(), 3);
    Util::safeRemove(object);

    states.revertAll();
    EXPECT_EQ(object->position(), (Point{5, 9}));
    EXPECT_EQ(object->width(), 10);
    EXPECT_TRUE(object->visible());
    EXPECT_EQ(object->parent(), parent.get());

    // With false, visibility is left out, so revert keeps the object hidden.
    states.capture(*object, false);
    object->setVisible(false);
    states.revert(*object);
    EXPECT_FALSE(object->visible());
}

std::vector<std::shared_ptr<DisplayObject>> boxes(const std::vector<Rect>& places) {
    std::vector<std::shared_ptr<DisplayObject>> items;
    for (const Rect& place : places) {
        items.push_back(std::make_shared<Quad>(place.width, place.height, 0));
        items.back()->setPosition(place.x, place.y);
    }
    return items;
}

TEST_F(Utils, ItemsAreMeasuredInWholePixels) {
    // The items' place is ignored and a margin of 6 goes on each side: 40 + 12 and 20 + 12.
    EXPECT_EQ(LayoutManager::getDimension(boxes({{100, 50, 40, 20}})), (Rect{-6, -6, 52, 32}));
    // Without the margin, the last two numbers are the right and bottom edges, summed from parts
    // cut to whole pixels: 10 + 5 = 15, not 16.3.
    EXPECT_EQ(LayoutManager::getDimension(boxes({{10.7, 50, 5.6, 20}}), false), (Rect{10, 50, 15, 70}));
    EXPECT_EQ(LayoutManager::getDimension(boxes({})), (Rect{-6, -6, -19988, -19988}));
}

TEST_F(Utils, ItemsAreArrangedInRowsAndGrids) {
    const auto items = boxes({{0, 0, 30, 10}, {0, 0, 50, 20}, {0, 0, 11, 5}});
    const auto places = [&] { return std::vector{items[0]->position(), items[1]->position(), items[2]->position()}; };

    LayoutManager::arrangeHorizontal(items, 10);
    LayoutManager::center(items, 300);
    // center spaces the row anew with gaps of 4, so the 10 is lost: 110 + 30 + 4 = 144 and 144 +
    // 50 + 4 = 198.
    EXPECT_THAT(places(), ElementsAre(Point{110, 0}, Point{144, 0}, Point{198, 0}));

    for (const auto& [alignment, x] : {std::pair(LayoutManager::GRID_LAYOUT_LEFT, 0.0),
                                       {LayoutManager::GRID_LAYOUT_CENTER, 10},
                                       {LayoutManager::GRID_LAYOUT_TOP, 19}}) {
        // The first column is 30 wide, so the item of 11 has 19 to spare: none, half (9.5, rounded
        // up) or all of it goes to its left. The second row starts at 20 + 2.
        LayoutManager::gridLayout(items, 2, alignment);
        EXPECT_THAT(places(), ElementsAre(Point{0, 0}, Point{32, 0}, Point{x, 22}));
    }
}

} // namespace
} // namespace vesko
