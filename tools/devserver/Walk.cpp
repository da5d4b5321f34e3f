/*
 * Finds where a walk has got to from the share of its length covered so far.
 */
#include "devserver/Walk.h"

#include <algorithm>
#include <cmath>

namespace vesko::devserver {

namespace {

double length(const Walk& walk) {
    return std::hypot(walk.to.x - walk.from.x, walk.to.y - walk.from.y);
}

} // namespace

Spot Walk::at(double time) const {
    const double stretch = length(*this);
    if (stretch == 0)
        return to;
    // A 460-pixel walk is half done after one second: 230 / 460 = 0.5. Zero length has returned
    // above, as it cannot be divided by.
    const double part = std::clamp((time - start) * SPEED / stretch, 0.0, 1.0);
    return {static_cast<int>(std::lround(from.x + (to.x - from.x) * part)),
            static_cast<int>(std::lround(from.y + (to.y - from.y) * part))};
}

double Walk::end() const {
    return start + length(*this) / SPEED;
}

} // namespace vesko::devserver
