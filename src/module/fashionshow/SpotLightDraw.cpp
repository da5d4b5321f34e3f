/*
 * Redraws a light pool and its cone whenever the beam comes to a new point. That point comes
 * either from the per-frame follow, which needs both a source and a target, or from a tween that
 * runs the queued moves one at a time. Both end in the same drawing step, which remembers its last
 * point and skips a repeat.
 */
#include "module/fashionshow/SpotLightDraw.h"

#include "platform/core/FrameClock.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"

namespace vesko {
namespace {

/// The cone is fainter than the pool by this much.
constexpr double CONE_DIMMING = 0.35;
/// The target dot stands this far below the point that the beam moves to.
constexpr double DOT_DROP = 25;

} // namespace

void SpotLightDraw::onEnterFrame() {
    const DisplayObject* source = _spotSource.get();
    const DisplayObject* target = _spotTarget.get();
    if (!source || !target)
        return;
    // With the default height of 50, a target at y 400 puts the beam at y 374, and the pool
    // reaches down to 424.
    setPosition(target->x(), target->y() - (1 + _spotlightHeight / 2));
    drawSpotLight(x(), y());
}

void SpotLightDraw::drawSpotLight(double atX, double atY) {
    const Point at{atX, atY};
    if (at == _lastPos)
        return;
    const DisplayObject* source = _spotSource.get();
    // The shape is drawn in the beam's own coordinates: from a beam at (500, 374), a source at
    // (512, 0) lies at (12, -374), and the cone's top runs from x -13 to 37.
    const Point sourceHere = source ? source->position() - at : Point{};
    const double halfOpening = _spotlightSourceWidth / 2.0;
    const double halfWidth = _spotlightWidth / 2;
    const double shoulder = _spotlightWidth / 30;

    clear();
    beginFill(_color, _brightness);
    drawEllipse({-halfWidth, 0, _spotlightWidth, _spotlightHeight});
    endFill();

    beginFill(_color, _brightness - CONE_DIMMING);
    moveTo(sourceHere.x - halfOpening, sourceHere.y);
    lineTo(-halfWidth, _spotlightHeight / 2);
    curveTo(-halfWidth, shoulder, 0, 0);
    curveTo(halfWidth, shoulder, halfWidth, _spotlightHeight / 2);
    lineTo(sourceHere.x + halfOpening, sourceHere.y);
    lineTo(sourceHere.x - halfOpening, sourceHere.y);
    endFill();

    _lastPos = at;
}

void SpotLightDraw::addTarget(Point point, double delay, double speed) {
    const QueuedMove move{point, delay, speed};
    if (moving()) {
        _targetList.push_back(move);
        return;
    }
    startMove(move);
}

void SpotLightDraw::startMove(const QueuedMove& move) {
    _moveUnderWay = true;
    showDot(move.point);
    const double distance = (move.point - position()).length();
    // 100 px at speed 50 take 2 s; a speed of zero or less gives no duration instead of a
    // division.
    const double seconds = move.speed > 0 ? distance / move.speed : 0;
    frameClock()
        .tween(this, this, seconds)
        .delay(move.delay)
        .moveTo(move.point.x, move.point.y)
        .onStart([this] {
            if (_targetDot)
                _targetDot->removeFromParent();
        })
        .onUpdate([this] { drawSpotLight(x(), y()); })
        .onComplete([this] { onMoveEnd(); });
}

void SpotLightDraw::onMoveEnd() {
    _moveUnderWay = false;
    if (_targetList.empty())
        return;
    // Copied, since the pop destroys the queued element.
    const QueuedMove next = _targetList.back();
    _targetList.pop_back();
    startMove(next);
}

void SpotLightDraw::showDot(Point point) {
    Stage* stage = this->stage();
    if (!_targetDot || !stage)
        return;
    _targetDot->setPosition(point.x, point.y + DOT_DROP);
    stage->addChild(_targetDot);
}

// The tween's callbacks hold a bare pointer to this beam, and the dot is a child of the stage, so
// both are taken away here.
void SpotLightDraw::dispose() {
    clear();
    frameClock().removeTweens(this);
    if (_targetDot)
        _targetDot->removeFromParent();
    Shape::dispose();
}

} // namespace vesko
