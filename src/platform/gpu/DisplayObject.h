#pragma once

#include "platform/core/Counted.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/DrawnChanges.h"
#include "platform/gpu/Filter.h"

#include <string>

namespace vesko {

class Renderer;
class Sprite;
class Stage;

/// Anything on the GPU display list. Make it with `std::make_shared`.
///
/// Its own space is moved by minus the pivot, scaled, rotated, and then placed at (x, y) of its parent.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { changeTo(_x, x); }
    void setY(double y) { changeTo(_y, y); }
    Point position() const { return {_x, _y}; }
    void setPosition(double x, double y);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { changeTo(_scaleX, scale); }
    void setScaleY(double scale) { changeTo(_scaleY, scale); }
    void setScale(double scale) {
        setScaleX(scale);
        setScaleY(scale);
    }

    /// In radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { changeTo(_rotation, radians); }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivot(double x, double y) { changeTo(_pivot, Point{x, y}); }
    /// Puts the pivot in the middle of the object's own bounds.
    void centerPivot() { changeTo(_pivot, localBounds().center()); }

    /// The size of `bounds()`. Writing it changes the scale; a mirrored object stays mirrored.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// From 0 to 1; children inherit it.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible) { changeTo(_visible, visible); }
    /// When false, neither the object nor anything inside it is hit by a touch.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Applies to everything inside the object too. `setFilter({})` takes it off.
    const Filter& filter() const { return _filter; }
    void setFilter(Filter filter) { changeTo(_filter, std::move(filter)); }
    /// Adds the object's light to what lies behind it, instead of covering it.
    bool additive() const { return _additive; }
    void setAdditive(bool additive) { changeTo(_additive, additive); }

    Sprite* parent() const;
    /// Null while the object is not on a stage.
    Stage* stage() const;
    /// True for `ancestor` itself and for everything inside it.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Harmless without a parent. The parent may have been the last owner: do not use the object afterwards unless
    /// you hold it, or are inside one of its callbacks.
    void removeFromParent(bool dispose = false);

    /// From the object's own space to its parent's.
    Matrix transform() const;
    /// From the object's own space to that of `space`; null is the space around the whole tree, the stage's.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const { return transformTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const;

    /// In the parent's space.
    Rect bounds() const { return boundsThrough(transform()); }
    Rect localBounds() const { return boundsThrough({}); }
    Rect stageBounds() const { return boundsThrough(transformTo(nullptr)); }
    Rect boundsIn(const DisplayObject& space) const { return boundsThrough(transformTo(&space)); }
    /// The upright box around the object after `matrix` has been applied to its own space.
    virtual Rect boundsThrough(const Matrix& matrix) const = 0;

    /// The topmost visible, touchable object whose rectangle holds `point`, which is in this object's own space.
    virtual DisplayObject* hitTest(Point point);

    /// Drops the object's listeners and filter, and cancels the pending work that it owns. It stays in its parent,
    /// and textures are left to whoever made them.
    virtual void dispose();

    /// Draws the object in its own space. The renderer has applied its transform, alpha and filter already.
    virtual void draw(Renderer& renderer) = 0;

protected:
    EventDispatcher* bubbleParent() const override;
    /// Called before the listeners of `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`.
    virtual void onStageChanged(bool /*onStage*/) {}

private:
    friend class Sprite;

    std::string _name;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    Point _pivot;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _additive = false;
    bool _leaving = false;
    Filter _filter;
    Weak<Sprite> _parent;
    [[no_unique_address]] Counted<DisplayObject> _counted;
};

} // namespace vesko
