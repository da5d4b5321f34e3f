/*
 * Places display objects in their tree: builds their matrices, chains them upward through the
 * parents, and answers size, hit and ancestry questions from them. Changes that affect drawing are
 * reported to DrawnChanges, which lets a window skip idle frames.
 */
#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/Stage.h"

namespace vesko {

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setWidth(double width) {
    const double before = _scaleX;
    // Measures at a scale of 1 or -1 to find the unscaled width: setting 50 on a mirrored object
    // 200 wide gives -0.25. Writing the field directly avoids noting this passing value; an object
    // without width keeps the unit scale.
    _scaleX = std::copysign(1.0, _scaleX);
    if (const double unscaled = bounds().width; unscaled > 0)
        _scaleX *= std::max(0.0, width) / unscaled;
    if (_scaleX != before)
        DrawnChanges::note();
}

void DisplayObject::setHeight(double height) {
    const double before = _scaleY;
    _scaleY = std::copysign(1.0, _scaleY);
    if (const double unscaled = bounds().height; unscaled > 0)
        _scaleY *= std::max(0.0, height) / unscaled;
    if (_scaleY != before)
        DrawnChanges::note();
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN fails the comparison and becomes 0.
    changeTo(_alpha, alpha > 0 ? std::min(alpha, 1.0) : 0.0);
}

Sprite* DisplayObject::parent() const {
    return _parent.get();
}

Stage* DisplayObject::stage() const {
    auto* top = const_cast<DisplayObject*>(this);
    while (Sprite* above = top->parent())
        top = above;
    // The top of a detached tree is not a Stage, so the cast gives null.
    return dynamic_cast<Stage*>(top);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (object == &ancestor)
            return true;
    }
    return false;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (Sprite* holder = parent())
        holder->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

Matrix DisplayObject::transform() const {
    // The pivot lands on the origin: with pivot 10 and scale 2, x = 10 becomes 20 - 20 = 0.
    // Rotation then turns about it, and the position is added last.
    const Matrix scaled{_scaleX, 0, 0, _scaleY, -_pivot.x * _scaleX, -_pivot.y * _scaleY};
    Matrix placed = _rotation == 0 ? scaled : scaled.then(Matrix::rotation(_rotation));
    placed.tx += _x;
    placed.ty += _y;
    return placed;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix upward;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->parent())
        upward = upward.then(object->transform());
    // Also covers a null space, since the loop then ends with a null object; the recursive call
    // below stops here.
    if (object == space)
        return upward;
    // Not an ancestor: come back down to it from the top.
    return upward.then(space->transformTo(nullptr).inverse().value_or(Matrix{}));
}

Point DisplayObject::globalToLocal(Point point) const {
    // A scale of zero has no inverse; the point is then returned unchanged.
    return transformTo(nullptr).inverse().value_or(Matrix{}).apply(point);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::dispose() {
    setFilter({});
    cancelPending();
    removeEventListeners();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent();
}

} // namespace vesko
