/*
 * Turns a share of elapsed time into a share of finished change, and looks up easings by name.
 * ease settles both ends itself, so the curves only have to fit between 0 and 1. BackOut and
 * BounceIn reuse their counterparts, run backwards and turned over. Names must match exactly, and
 * an unknown one gives nothing.
 */
#include "platform/core/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace vesko {

namespace {

double cube(double p) {
    return p * p * p;
}

double backIn(double p) {
    constexpr double OVERSHOOT = 1.70158; // goes a tenth of the way past the end
    // The lowest value, about -0.1, comes near p = 0.42, so a result can lie outside 0 to 1.
    return p * p * ((OVERSHOOT + 1) * p - OVERSHOOT);
}

double elasticOut(double p) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * p) * std::cos(2 * std::numbers::pi * p / PERIOD);
}

/// A dropped ball: one fall, then three bounces, each half as long and so a quarter as high as the one before.
double bounceOut(double p) {
    // In these units the fall ends at 1 and the bounces at 2, 2.5 and 2.75.
    const double time = p * 2.75;
    double top = 0;
    double halfWidth = 1;
    // Finds the parabola that holds this time: 2.2 takes two steps, to top 2.25 and halfWidth
    // 0.25. The lower limit stops the search at the last bounce, whose halfWidth is 0.125.
    while (time > top + halfWidth && halfWidth > 0.2) {
        top += 1.5 * halfWidth;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (time - top) * (time - top);
}

} // namespace

double ease(Easing easing, double p) {
    if (p <= 0)
        return 0;
    // Without this a finished change would miss its end: the ExpoOut formula gives about 0.999 at
    // 1.
    if (p >= 1)
        return 1;
    switch (easing) {
    case Easing::Linear:
        return p;
    case Easing::In:
        return cube(p);
    case Easing::Out:
        return 1 - cube(1 - p);
    case Easing::InOut:
        return p < 0.5 ? cube(2 * p) / 2 : 1 - cube(2 - 2 * p) / 2;
    case Easing::QuadIn:
        return p * p;
    case Easing::QuadOut:
        return 1 - (1 - p) * (1 - p);
    case Easing::ExpoOut:
        return 1 - std::exp2(-10 * p);
    case Easing::BackIn:
        return backIn(p);
    case Easing::BackOut:
        return 1 - backIn(1 - p);
    case Easing::ElasticOut:
        return elasticOut(p);
    case Easing::BounceIn:
        return 1 - bounceOut(1 - p);
    case Easing::BounceOut:
        return bounceOut(p);
    }
    return p;
}

std::optional<Easing> easingNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> NAMES[] = {
        {"linear", Easing::Linear},         {"easeIn", Easing::In},
        {"easeOut", Easing::Out},           {"easeInOut", Easing::InOut},
        {"easeInQuad", Easing::QuadIn},     {"easeOutQuad", Easing::QuadOut},
        {"easeOutExpo", Easing::ExpoOut},   {"easeInBack", Easing::BackIn},
        {"easeOutBack", Easing::BackOut},   {"easeOutElastic", Easing::ElasticOut},
        {"easeInBounce", Easing::BounceIn}, {"easeOutBounce", Easing::BounceOut},
    };
    for (const auto& [known, easing] : NAMES) {
        if (known == name)
            return easing;
    }
    return std::nullopt;
}

} // namespace vesko
