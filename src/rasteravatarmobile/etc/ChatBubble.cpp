/*
 * Draws a rounded box with an optional tail behind the bubble's children. A redraw takes the old
 * box away, measures what is left, traces a new outline of that size plus some room, and puts it
 * back at the bottom. The outline is one closed path, and the tail is a detour on one of its four
 * edges. Placing the bubble relies on the size that the redraw has just produced.
 */
#include "rasteravatarmobile/etc/ChatBubble.h"

#include "common/MobileTracer.h"
#include "common/util/LayoutManager.h"
#include "platform/gpu/Shape.h"

namespace vesko {
namespace {

constexpr int BORDER_SIZE = 2;
constexpr int CORNER_SIZE = 8;
constexpr int TAIL_LENGTH = 15;
/// Added to the children's framed size.
constexpr int PADDING = 6;

/// A tail's two base points and its tip, in drawing order, as shares of its edge's length.
struct Tail {
    int edge;
    int position;
    double firstBase;
    double tip;
    double secondBase;
};

// The outline runs clockwise, so shares grow along the north and east edges and shrink along the
// south and west ones; a row in the wrong direction would make the path double back. A pair
// without a row, such as north and center, gets no tail.
constexpr Tail TAILS[] = {
    {ChatBubble::TAIL_NORTH, ChatBubble::TAIL_LEFT, 1.0 / 4, 1.0 / 5, 1.0 / 3},
    {ChatBubble::TAIL_NORTH, ChatBubble::TAIL_RIGHT, 2.0 / 3, 4.0 / 5, 3.0 / 4},
    {ChatBubble::TAIL_EAST, ChatBubble::TAIL_LEFT, 1.0 / 4, 1.0 / 5, 1.0 / 3},
    {ChatBubble::TAIL_EAST, ChatBubble::TAIL_RIGHT, 2.0 / 3, 4.0 / 5, 3.0 / 4},
    {ChatBubble::TAIL_SOUTH, ChatBubble::TAIL_LEFT, 3.0 / 4, 4.0 / 5, 2.0 / 3},
    {ChatBubble::TAIL_SOUTH, ChatBubble::TAIL_RIGHT, 1.0 / 2, 1.0 / 2, 1 / 2.5},
    {ChatBubble::TAIL_SOUTH, ChatBubble::TAIL_CENTER, 1 / 1.8, 1.0 / 2, 1 - 1 / 1.8},
    {ChatBubble::TAIL_WEST, ChatBubble::TAIL_LEFT, 1.0 / 3, 1.0 / 5, 1.0 / 4},
    {ChatBubble::TAIL_WEST, ChatBubble::TAIL_RIGHT, 3.0 / 4, 4.0 / 5, 2.0 / 3},
};

/// The point at `share` along an edge of the box, `outward` pixels outside it.
Point pointOnEdge(int edge, double share, double outward, double width, double height) {
    switch (edge) {
    case ChatBubble::TAIL_NORTH:
        return {share * width, -outward};
    case ChatBubble::TAIL_SOUTH:
        return {share * width, height + outward};
    case ChatBubble::TAIL_WEST:
        return {-outward, share * height};
    default:
        return {width + outward, share * height};
    }
}

} // namespace

void ChatBubble::setSpacing(int widthSpacing, int heightSpacing) {
    _widthSpacing = widthSpacing;
    _heightSpacing = heightSpacing;
}

void ChatBubble::setTailAt(double x, double y, int position, int direction) {
    _tailPosition = position;
    _tailDirection = direction;
    // Must come first, since the position is worked out from the new size. It also lets the
    // position below win over the one that align may have set.
    draw();
    setPosition(x - width() / 2, y - height());
}

void ChatBubble::draw() {
    // The old box has to go before the children are counted and measured, or it would count as
    // content and the bubble would grow with each redraw.
    removeChild(_bubble);
    if (numChildren() == 0)
        return;

    const Rect content = LayoutManager::getDimension(children());
    if (!_bubble)
        _bubble = std::make_shared<Shape>();
    // With the default spacing of 3, content of 100 by 20 gets a box of 109 by 29.
    drawOutline(content.width + PADDING + _widthSpacing, content.height + PADDING + _heightSpacing);
    _bubble->setPosition(content.x - _heightSpacing / 2.0, -_widthSpacing / 2.0);
    // Index 0 keeps the box behind the content.
    addChildAt(_bubble, 0);
    MobileTracer::log("ChatBubble drawn");

    if (_autoPosition)
        align();
}

void ChatBubble::align() {
    setPosition(-width(), -height());
}

void ChatBubble::drawOutline(double width, double height) {
    // The shape is reused, so the previous outline has to be dropped.
    _bubble->clear();
    _bubble->lineStyle(BORDER_SIZE, _borderColor);
    _bubble->beginFill(_fillColor, _fillAlpha);

    // Starts just below the top left corner and goes round clockwise. Each corner is a curve with
    // the box's corner as its control point, and each edge offers its tail before its straight
    // line is finished.
    _bubble->moveTo(0, CORNER_SIZE);
    _bubble->curveTo(0, 0, CORNER_SIZE, 0);
    drawTail(TAIL_NORTH, width, height);
    _bubble->lineTo(width - CORNER_SIZE, 0);
    _bubble->curveTo(width, 0, width, CORNER_SIZE);
    drawTail(TAIL_EAST, width, height);
    _bubble->lineTo(width, height - CORNER_SIZE);
    _bubble->curveTo(width, height, width - CORNER_SIZE, height);
    drawTail(TAIL_SOUTH, width, height);
    _bubble->lineTo(CORNER_SIZE, height);
    _bubble->curveTo(0, height, 0, height - CORNER_SIZE);
    drawTail(TAIL_WEST, width, height);
    _bubble->lineTo(0, CORNER_SIZE);
    _bubble->endFill();
}

void ChatBubble::drawTail(int edge, double width, double height) {
    if (edge != _tailDirection)
        return;
    const auto lineTo = [&](double share, double outward) {
        const Point point = pointOnEdge(edge, share, outward, width, height);
        _bubble->lineTo(point.x, point.y);
    };
    // On a box 120 wide, the north right tail goes from 80 on the edge to 96, 15 pixels above it,
    // and back to 90.
    for (const Tail& tail : TAILS) {
        if (tail.edge == edge && tail.position == _tailPosition) {
            lineTo(tail.firstBase, 0);
            lineTo(tail.tip, TAIL_LENGTH);
            lineTo(tail.secondBase, 0);
        }
    }
}

} // namespace vesko
