/*
 * Builds shakes and zooms by queuing several tweens at once, each with a delay that makes it begin
 * when the one before it ends. The resting place is read when the effect is set up, and every
 * target is worked out from it, so errors do not add up from leg to leg. The calls return at once
 * and the frame clock does the rest. An effect set up while another is still moving the object
 * takes the displaced position as its resting place.
 */
#include "common/time/TweenTemplate.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/DisplayObject.h"

namespace vesko::TweenTemplate {

namespace {

constexpr double PAUSE_BEFORE_SNAP = 0.25;

TweenOf<DisplayObject> tween(DisplayObject& object, double seconds, double delay, Easing easing = Easing::Linear) {
    return frameClock().tween(object, &object, seconds, easing).delay(delay);
}

void addLegs(DisplayObject& object, int legs, double legTime, Point offset, bool rounded) {
    for (int leg = 0; leg < legs; ++leg) {
        // Even legs go to one side and odd legs to the other. From x = 100 with an offset of 5,
        // three legs head for 105, 95 and 105.
        const Point to = leg % 2 == 0 ? object.position() + offset : object.position() - offset;
        auto move = tween(object, legTime, leg * legTime).moveTo(to.x, to.y);
        if (rounded)
            move.rounded();
    }
}

/// Where the object is, and how large.
Rect placeOf(const DisplayObject& object) {
    return {object.x(), object.y(), object.width(), object.height()};
}

void enlarge(DisplayObject& object, const Rect& rest, double factor, bool centred) {
    object.setWidth(rest.width * factor);
    object.setHeight(rest.height * factor);
    if (centred)
        object.setPosition(rest.x - rest.width * (factor - 1) / 2, rest.y - rest.height * (factor - 1) / 2);
}

TweenOf<DisplayObject> shrinkBack(DisplayObject& object, const Rect& rest, double duration, double delay,
                                  Easing easing) {
    return tween(object, duration, delay, easing).width(rest.width).height(rest.height).moveTo(rest.x, rest.y);
}

} // namespace

void bounce(DisplayObject& object, int legs, double legTime, int dx, int dy) {
    addLegs(object, legs, legTime, {1.0 * dx, 1.0 * dy}, true);
    // A tween of no length jumps. Four legs of 0.1 s put the jump at 0.65 s.
    tween(object, 0, legs * legTime + PAUSE_BEFORE_SNAP).moveTo(object.x(), object.y()).rounded();
}

void setBounce(DisplayObject& object, int legs, double legTime, int dx, int dy) {
    addLegs(object, legs, legTime, {1.0 * dx, 1.0 * dy}, false);
    tween(object, legTime, legs * legTime).moveTo(toInt(object.x()), toInt(object.y()));
}

void setZoom(DisplayObject& object, double duration, double delay, double factor, bool centred,
             std::string_view easing) {
    // Must be read before enlarge() changes the object, or there would be no original size to
    // return to.
    const Rect rest = placeOf(object);
    enlarge(object, rest, factor, centred);
    // An unknown easing name falls back to linear.
    shrinkBack(object, rest, duration, delay, easingNamed(easing).value_or(Easing::Linear));
}

void setZoomBounce(DisplayObject& object, int count, double duration, double factor, bool centred) {
    const Rect rest = placeOf(object);
    for (int pulse = 0; pulse < count; ++pulse) {
        // Each pulse enlarges only when its own delay is over: with a duration of 0.2 they start
        // at 0, 0.2 and 0.4 s. `rest` is captured by value because the callback runs after this
        // function has returned.
        shrinkBack(object, rest, duration, pulse * duration, Easing::Linear).onStart([&object, rest, factor, centred] {
            enlarge(object, rest, factor, centred);
        });
    }
}

} // namespace vesko::TweenTemplate
