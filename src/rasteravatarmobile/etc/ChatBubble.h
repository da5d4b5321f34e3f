#pragma once

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace vesko {

class Shape;

/// A speech bubble: add a text field (or anything else), and it draws a rounded box with a tail behind it. No setter
/// redraws; call `setTailAt` or `draw` after a change.
class ChatBubble : public Sprite {
public:
    /// Where on its edge the tail sits. On a side edge, left is the upper end.
    static constexpr int TAIL_LEFT = 0;
    static constexpr int TAIL_RIGHT = 1;
    static constexpr int TAIL_CENTER = 2;
    /// The edge that carries the tail.
    static constexpr int TAIL_NORTH = 0;
    static constexpr int TAIL_WEST = 1;
    static constexpr int TAIL_SOUTH = 2;
    static constexpr int TAIL_EAST = 3;

    std::uint32_t fillColor() const { return _fillColor; }
    void setFillColor(std::uint32_t rgb) { _fillColor = rgb; }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { _fillAlpha = alpha; }
    std::uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::uint32_t rgb) { _borderColor = rgb; }

    void setTailPosition(int position) { _tailPosition = position; }
    /// Extra room in the box.
    void setSpacing(int widthSpacing, int heightSpacing);
    /// Makes every draw end with `align`.
    void setAutoPosition(bool on) { _autoPosition = on; }

    /// Redraws, and places the bubble so that it is centred on `x` and a bottom tail reaches down to `y`.
    void setTailAt(double x, double y, int position = TAIL_RIGHT, int direction = TAIL_SOUTH);
    /// Redraws the box around the children; without any there is no box.
    void draw();
    using Sprite::draw;
    /// Moves the bubble up and left of its parent's origin by its own size.
    void align();

private:
    void drawOutline(double width, double height);
    void drawTail(int edge, double width, double height);

    std::uint32_t _borderColor = 0xD0D0D0;
    std::uint32_t _fillColor = 0xFFFFFF;
    double _fillAlpha = 0.75;
    int _tailPosition = TAIL_RIGHT;
    int _tailDirection = TAIL_SOUTH;
    int _widthSpacing = 3;
    int _heightSpacing = 3;
    bool _autoPosition = false;
    std::shared_ptr<Shape> _bubble;
};

} // namespace vesko
