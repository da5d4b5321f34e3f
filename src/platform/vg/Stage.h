#pragma once

#include "platform/vg/Sprite.h"

namespace vesko::vg {

/// Pointer events carry the point on the stage. They go to the topmost sprite or button under it, else to the stage.
inline constexpr EventKey<Point> POINTER_DOWN{"pointerDown", true};
inline constexpr EventKey<Point> POINTER_MOVE{"pointerMove", true};
inline constexpr EventKey<Point> POINTER_UP{"pointerUp", true};
/// After a release over the object that was pressed.
inline constexpr EventKey<Point> CLICK{"click", true};
/// To each object that the pointer has just left altogether.
inline constexpr EventKey<Point> ROLL_OUT{"rollOut"};
/// To the stage and everything on it, after the clips have moved on.
inline constexpr EventKey<> ENTER_FRAME{"enterFrame"};

/// The root of a vector tree that is shown live. Its host advances it, feeds it the pointer, and draws it.
class Stage final : public Sprite {
public:
    void advanceFrame();
    /// Moves with every change to what it shows: while it stands still, so does its picture.
    std::uint64_t changes() const { return _changes; }
    /// Called at every change, as it happens: a host that shows the stage in a window tells the window that a frame is
    /// due, and paints the stage when it draws one.
    void setOnChange(void (*onChange)()) { _onChange = onChange; }

    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);

private:
    /// Finds the object under the pointer and tells those that it has left.
    std::shared_ptr<DisplayObject> followPointer(Point point);

    Weak<DisplayObject> _pressed;
    Weak<DisplayObject> _underPointer;
};

} // namespace vesko::vg
