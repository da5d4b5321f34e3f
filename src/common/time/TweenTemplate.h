#pragma once

#include "platform/core/Easing.h"

namespace vesko {
class DisplayObject;
}

/// Ready-made tweens on the frame clock. They belong to the object that they move, and times are in seconds.
namespace vesko::TweenTemplate {

/// Shakes the object `legs` times to either side of where it is, in whole pixels, and after a pause snaps it back.
void bounce(DisplayObject& object, int legs, double legTime, int dx, int dy);
/// The same shake, with one more leg that glides back.
void setBounce(DisplayObject& object, int legs, double legTime, int dx, int dy);

/// Enlarges the object by `factor` at once, and after `delay` lets it shrink back.
void setZoom(DisplayObject& object, double duration, double delay, double factor, bool centred = true,
             std::string_view easing = "linear");
/// `count` such zooms, one after another.
void setZoomBounce(DisplayObject& object, int count, double duration, double factor, bool centred = true);

} // namespace vesko::TweenTemplate
