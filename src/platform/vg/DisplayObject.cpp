/*
 * Does the geometry and drawing that display objects share, leaving `contentBounds` and
 * `drawContent` to the subclasses. `matrix` leads to the parent's space, and `globalMatrix` chains
 * it up to the root. `draw` and `drawAsChild` meet in `drawFiltered`, which paints straight into
 * the target or, with filters, by way of a layer. Changes climb to the root through `noteChange`.
 */
#include "platform/vg/DisplayObject.h"

#include "platform/core/Number.h"
#include "platform/vg/Canvas.h"
#include "platform/vg/Stage.h"

namespace vesko::vg {

std::optional<std::string> DisplayObject::property(std::string_view name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? std::nullopt : std::optional(found->second);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setWidth(double width) {
    // `bounds` leaves out the object's own scale, so an object 50 wide set to 100 gets scale 2, or
    // -2 if it was mirrored. One without width keeps its scale, which avoids a division by 0.
    if (const double own = bounds().width; own > 0) {
        setScaleX(std::copysign(width / own, _scaleX));
    }
}

void DisplayObject::setHeight(double height) {
    if (const double own = bounds().height; own > 0) {
        setScaleY(std::copysign(height / own, _scaleY));
    }
}

void DisplayObject::noteChange() {
    DisplayObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    ++root->_changes;
    if (root->_onChange) {
        root->_onChange();
    }
}

Stage* DisplayObject::stage() const {
    // Starts at the parent, so an object without one, even a stage, gets null.
    Container* top = _parent;
    while (top && top->parent()) {
        top = top->parent();
    }
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        // May release the last reference to this object, so nothing here may touch it afterwards.
        _parent->removeChild(this);
    }
}

Matrix DisplayObject::matrix() const {
    // The order matters: scaling and rotating first keeps both about the object's own origin and
    // leaves `_x` and `_y` in the parent's units.
    return Matrix::scaling(_scaleX, _scaleY)
        .then(Matrix::rotation(toRadians(_rotation)))
        .then(Matrix::translation(_x, _y));
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

Point DisplayObject::globalToLocal(Point point) const {
    const std::optional<Matrix> inverse = globalMatrix().inverse();
    return inverse ? inverse->apply(point) : Point{NOT_A_NUMBER, NOT_A_NUMBER};
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    if (space == this) {
        return bounds();
    }
    // Also serves a root asked with null, whose matrix is the global one.
    if (space == _parent) {
        return boundsThrough(matrix());
    }
    const std::optional<Matrix> intoSpace = space ? space->globalMatrix().inverse() : Matrix{};
    return intoSpace ? boundsThrough(globalMatrix().then(*intoSpace)) : Rect{};
}

Rect DisplayObject::boundsThrough(const Matrix& matrix) const {
    const Rect all = contentBounds(matrix).united(matrix.bounds(_leastBounds));
    return all.empty() ? Rect{} : all;
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const {
    return byShape ? covers(globalToLocal(stagePoint)) : boundsIn(nullptr).contains(stagePoint);
}

void DisplayObject::draw(Bitmap& target, const Matrix& matrix, Quality quality) const {
    drawFiltered(target, {matrix, quality});
}

void DisplayObject::drawAsChild(Bitmap& target, const Paint& parentPaint) const {
    // Written as a negation so that an alpha of NaN is skipped too.
    if (!_visible || !_present || !(_alpha > 0)) {
        return;
    }
    Paint paint = parentPaint;
    paint.matrix = matrix().then(parentPaint.matrix);
    // Alphas multiply down the tree: 0.5 in a parent at 0.5 gives 0.25. A value above 1 counts as
    // 1.
    paint.alpha *= std::min(_alpha, 1.0);
    if (_blendMode != BlendMode::Normal) {
        paint.blendMode = _blendMode;
    }
    if (_cacheAsBitmap) {
        paint.quality = Quality::Fast;
    }
    drawFiltered(target, paint);
}

void DisplayObject::drawFiltered(Bitmap& target, const Paint& paint) const {
    // A matrix without inverse flattens everything to nothing, and Cairo puts a context that is
    // given one into an error state.
    if (target.isEmpty() || !paint.matrix.inverse()) {
        return;
    }
    if (_filters.empty()) {
        drawContent(target, paint);
        return;
    }
    // Reaches add up, because each filter spreads the result of the one before: 4 and 6 need 10.
    int reach = 0;
    for (const Filter& filter : _filters) {
        reach += reachOf(filter);
    }
    // The target is widened by the reach as well, since art just outside it can still spread into
    // it.
    const IntRect area = enclosingPixels(boundsThrough(paint.matrix))
                             .inflated(reach, reach)
                             .intersection(target.rect().inflated(reach, reach));
    Bitmap layer(area.width, area.height);
    if (layer.isEmpty()) {
        return;
    }
    // Alpha and blend mode are held back here, so filters work on the unfaded art; they are
    // applied once, when the layer is drawn.
    drawContent(layer, {paint.matrix.then(Matrix::translation(-area.x, -area.y)), paint.quality});
    for (const Filter& filter : _filters) {
        applyFilter(filter, layer);
    }
    Canvas(target, {{}, paint.quality, paint.alpha, paint.blendMode}).drawBitmap(layer, area.x, area.y);
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

} // namespace vesko::vg
