/*
 * Moves one bubble's tail through five placements and compares the box that it draws with a known
 * outline.
 */
#include "rasteravatarmobile/etc/ChatBubble.h"

#include "platform/gpu/TextField.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

using ChatBubbleTest = AppTest;

TEST_F(ChatBubbleTest, DrawsItsBoxAroundItsChildrenWithTheTailOnTheChosenEdge) {
    const auto bubble = std::make_shared<ChatBubble>();
    bubble->setTailAt(7, 9);
    EXPECT_EQ(bubble->numChildren(), 0);
    EXPECT_EQ(bubble->position(), (Point{7, 9}));

    // The tail adds 15 to the side it is on: TAIL_EAST widens 121 to 136, and TAIL_WEST also moves
    // the left edge from -7.5 to -22.5. TAIL_CENTER on the west edge adds nothing.
    const struct {
        int position, direction;
        Rect outline;
    } cases[] = {
        {ChatBubble::TAIL_CENTER, ChatBubble::TAIL_WEST, {-7.5, -1.5, 121, 41}},
        {ChatBubble::TAIL_LEFT, ChatBubble::TAIL_NORTH, {-7.5, -16.5, 121, 56}},
        {ChatBubble::TAIL_RIGHT, ChatBubble::TAIL_WEST, {-22.5, -1.5, 136, 41}},
        {ChatBubble::TAIL_LEFT, ChatBubble::TAIL_EAST, {-7.5, -1.5, 136, 41}},
        {ChatBubble::TAIL_RIGHT, ChatBubble::TAIL_SOUTH, {-7.5, -1.5, 121, 56}},
    };
    bubble->addNew<TextField>(100, 20)->setY(5);
    for (const auto& [position, direction, outline] : cases) {
        bubble->setTailAt(0, -135, position, direction);
        // The box is one child beside the text field, however often the tail moves.
        ASSERT_EQ(bubble->numChildren(), 2);
        EXPECT_EQ(bubble->childAt(0)->bounds(), outline.inflated(1, 1)) << position << " on " << direction;
    }
    EXPECT_EQ(bubble->position(), (Point{-61.5, -193}));
}

} // namespace
} // namespace vesko
