#pragma once

#include "platform/gpu/Sprite.h"

#include <map>

namespace vesko {

/// The top of a display list. It hands touches to what they hit, and is their target when they hit nothing.
class Stage : public Sprite {
public:
    Stage(int width, int height) : _width(width), _height(height) {}

    /// In design pixels, whatever the size of the window.
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    Rect area() const { return toRect({0, 0, _width, _height}); }

    /// What shows where nothing is drawn, 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { changeTo(_color, rgb); }

    /// Takes one change of finger `id`. A move or an end without a beginning is ignored.
    void touch(int id, TouchPhase phase, Point position);
    /// Ends every touch, marked as cancelled.
    void cancelTouches();

    DisplayObject* hitTest(Point point) override;

private:
    struct Finger {
        Weak<DisplayObject> target;
        Point position;
    };

    void deliver(Touch touch, const Weak<DisplayObject>& target);

    int _width;
    int _height;
    std::uint32_t _color = 0xFFFFFF;
    std::map<int, Finger> _fingers;
};

} // namespace vesko
