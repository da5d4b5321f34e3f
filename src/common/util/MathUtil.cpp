/*
 * Clips straight paths against a bitmap's opaque pixels or a display object's shape by testing
 * evenly spaced samples along the way. Path turns two points and a density into numbered steps,
 * and the searches return a step just before or after the edge. The walks round their end points
 * and samples to whole pixels, while the getIntersection family works on exact positions. For
 * masks and blockers, samplesNear() first cuts the path down to the stretch that can touch them,
 * so a distant target adds no work there.
 */
#include "common/util/MathUtil.h"

#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/vg/DisplayObject.h"

#include <cstdint>
#include <optional>

namespace vesko::MathUtil {

namespace {

using Index = std::int64_t;

/// Keeps step counts exact in a double, whatever numbers another player sends.
constexpr double MOST_STEPS = 1e15;

Index toIndex(double steps) {
    // Fractions are dropped, so 2.7 gives 2. Negative numbers and NaN fail the comparison and give
    // 0, and infinity is cut to the limit, so the conversion cannot overflow.
    return steps > 0 ? std::llround(std::floor(std::min(steps, MOST_STEPS))) : 0;
}

Point rounded(Point point) {
    return {roundHalfUp(point.x), roundHalfUp(point.y)};
}

/// A straight way, cut into steps of 1 / density pixels.
struct Path {
    // From (0, 0) to (3, 4) at density 2 there are 10 steps of (0.3, 0.4). A path without length
    // gets a zero step, which avoids dividing by zero.
    Path(Point from, Point to, double density)
        : start(from),
          target(to),
          steps(getDistance(from, to) * density),
          step(steps > 0 ? Point{(to.x - from.x) / steps, (to.y - from.y) / steps} : Point{}) {}

    Point at(double index) const { return start + step * index; }
    Point pixelAt(Index index) const { return rounded(at(static_cast<double>(index))); }
    /// How many whole-pixel samples come before the target.
    Index samples() const { return toIndex(steps); }
    // Rounds where samples() cuts off: 9 pixels at density 0.5 make 4.5 steps, which is 5 here and
    // 4 there.
    Index roundedSteps() const { return toIndex(roundHalfUp(steps)); }

    /// The samples from the first to before the second include all that can lie in `area`.
    std::pair<Index, Index> samplesNear(const Rect& area) const {
        // The margin allows for samples that rounding moves across the area's edge.
        const Rect wide = area.inflated(2, 2);
        double first = 0;
        double last = steps;
        // Solves low <= from + by * index <= high for one axis and tightens the range to it.
        // Taking the smaller and the larger quotient handles paths that run backwards. From 0 by
        // 1, a widened area of 98 to 112 gives first = 98 and last = 113, the extra 1 being there
        // because the end is exclusive.
        const auto narrow = [&](double from, double by, double low, double high) {
            if (by != 0) {
                first = std::max(first, std::min((low - from) / by, (high - from) / by));
                last = std::min(last, std::max((low - from) / by, (high - from) / by) + 1);
            } else if (!(from >= low && from <= high)) {
                // A path that runs parallel to the area and outside it never meets it, so the
                // range is emptied.
                last = 0;
            }
        };
        narrow(start.x, step.x, wide.x, wide.right());
        narrow(start.y, step.y, wide.y, wide.bottom());
        return {toIndex(first), toIndex(last)};
    }

    Point start;
    Point target;
    // Has to stay declared before `step`, whose initializer reads it.
    double steps;
    Point step;
};

/// A display object's shape as the path sees it.
struct Shape {
    bool covers(Point point) const { return object.hitTestPoint(point + offset, true); }

    const vg::DisplayObject& object;
    Point offset;
};

bool isBlocked(const Path& path, const vg::DisplayObject* blocker, Point offset) {
    if (!blocker || !blocker->visible())
        return false;
    const Shape shape{*blocker, offset};
    // covers() adds the offset to each sample, so the bounds move the opposite way to be
    // comparable with the path.
    const auto [first, end] = path.samplesNear(blocker->boundsIn(nullptr).moved(-offset.x, -offset.y));
    for (Index index = first; index < end; ++index) {
        if (shape.covers(path.pixelAt(index)))
            return true;
    }
    // The samples stop before the target, so it needs a test of its own.
    return shape.covers(path.target);
}

/// The first sample, from `index` on, that is not inside; `path.samples()` when they all are.
template <class Inside>
Index followWhile(const Path& path, Index index, Inside inside) {
    while (index < path.samples() && inside(path.pixelAt(index)))
        ++index;
    return index;
}

Point sampleBefore(const Path& path, Index index) {
    // Index 0 has nothing before it: either there are no samples or the first one already failed.
    // The target is the answer then.
    return index > 0 ? path.pixelAt(index - 1) : path.target;
}

/// The first of the steps `first` to `last` at which the shape's cover is as `wanted`.
std::optional<double> firstStep(const Path& path, const Shape& shape, Index first, Index last, bool wanted) {
    // Both ends are included, and a `last` below `first` finds nothing. The points are not
    // rounded.
    for (Index index = first; index <= last; ++index) {
        if (shape.covers(path.at(static_cast<double>(index))) == wanted)
            return static_cast<double>(index);
    }
    return std::nullopt;
}

} // namespace

bool isTransparent(const Bitmap& bitmap, double x, double y) {
    const Point pixel = rounded({x, y});
    // Tested first, since a far-off number would wrap round into the bitmap.
    return !bitmap.rect().contains(pixel) || bitmap.alphaAt(toInt(pixel.x), toInt(pixel.y)) == 0;
}

Point findLastIntersectionBitmap(double x1, double y1, double x2, double y2, const Bitmap& mask, double density,
                                 double ox, double oy, const vg::DisplayObject* blocker) {
    return walkOverBitmap(x1, y1, x2, y2, mask, density, ox, oy, blocker).end;
}

BitmapWalk walkOverBitmap(double x1, double y1, double x2, double y2, const Bitmap& mask, double density, double ox,
                          double oy, const vg::DisplayObject* blocker) {
    const Path path(rounded({x1, y1}), rounded({x2, y2}), density);
    // An infinite or NaN length gives no usable steps, so this is settled before anything is
    // sampled.
    if (!std::isfinite(path.steps) || isBlocked(path, blocker, {ox, oy}))
        return {path.start, true};

    const auto isWalkable = [&](Point point) { return isOpaque(mask, point.x + ox, point.y + oy); };
    // A path shorter than one step has only its target to test. Leaving here also guarantees at
    // least one sample for the code below.
    if (path.samples() == 0)
        return {path.target, !isWalkable(path.target)};
    const auto walkFrom = [&](Index first) {
        // Take a walk from (0, 0) to (10, 0) with floor up to x = 6: the edge is sample 7, so it
        // ends at 6 and is stopped. With floor all the way the edge is 10, the end is 9, and only
        // the target decides whether it was stopped.
        const Index edge = followWhile(path, first, isWalkable);
        return BitmapWalk{sampleBefore(path, edge), edge < path.samples() || !isWalkable(path.target)};
    };
    if (isOpaque(mask, path.start.x, path.start.y))
        return walkFrom(0);

    // Off the floor the walk goes on until it meets the floor, which can only be where the mask is.
    const auto [first, end] = path.samplesNear(toRect(mask.rect()).moved(-ox, -oy));
    for (Index index = first; index < end; ++index) {
        if (isWalkable(path.pixelAt(index)))
            return walkFrom(index);
    }
    // No floor was met at all, so the walk ends on its last sample and counts as stopped.
    return {path.pixelAt(path.samples() - 1), true};
}

Point findLastIntersection(double x1, double y1, double x2, double y2, const vg::DisplayObject& object, double density,
                           double ox, double oy, const vg::DisplayObject* blocker) {
    const Path path(rounded({x1, y1}), rounded({x2, y2}), density);
    if (isBlocked(path, blocker, {ox, oy}))
        return path.start;
    const Shape shape{object, {ox, oy}};
    // When the first sample is already outside, followWhile() returns 0 and sampleBefore() turns
    // that into the target.
    return sampleBefore(path, followWhile(path, 0, [&](Point point) { return shape.covers(point); }));
}

Point getIntersection(double x1, double y1, double x2, double y2, const vg::DisplayObject& object, double density,
                      double ox, double oy) {
    const Path path({x1, y1}, {x2, y2}, density);
    const Shape shape{object, {ox, oy}};
    if (!shape.covers(path.start))
        return path.start;
    // The last step is left out, so a target outside the shape can go unnoticed. At density 0.5 a
    // step is 2 pixels: if the shape ends after 9, step 5 is the first outside and the result is
    // step 4, at 8 pixels. Step 0 is known to be covered, so going back one never passes the
    // start.
    const auto outside = firstStep(path, shape, 0, path.roundedSteps() - 1, false);
    return outside ? path.at(*outside - 1) : path.target;
}

Point getIntersectionIgnoreEmptySpace(double x1, double y1, double x2, double y2, const vg::DisplayObject& object,
                                      double density, double ox, double oy) {
    if (Shape{object, {ox, oy}}.covers({x2, y2}))
        return {x2, y2};
    return getIntersection(x1, y1, x2, y2, object, density, ox, oy);
}

Point getIntersectionRounded(double x1, double y1, double x2, double y2, const vg::DisplayObject& object,
                             double density, double ox, double oy, double backOff) {
    const Path path({x1, y1}, {x2, y2}, density);
    const Shape shape{object, {ox, oy}};
    if (!shape.covers(path.start))
        return path.start;
    // Begins at 1 because the start has just been tested. Rounding the count up can put the last
    // step up to half a step beyond the target.
    const auto outside = firstStep(path, shape, 1, path.roundedSteps(), false);
    // `backOff` may be a fraction, since a path can be evaluated between steps.
    return outside ? path.at(*outside - backOff) : path.target;
}

Point getIntersectionReverse(double x1, double y1, double x2, double y2, const vg::DisplayObject& object,
                             double density, double ox, double oy) {
    // The path is built from target to start, so its start is the caller's target and its steps
    // count back from there.
    const Path back({x2, y2}, {x1, y1}, density);
    const Shape shape{object, {ox, oy}};
    if (shape.covers(back.start))
        return back.start;
    const auto inside = firstStep(back, shape, 1, back.roundedSteps(), true);
    // If the way back never enters the shape, the caller's target is returned unchanged.
    return inside ? back.at(*inside - 1) : back.start;
}

double absMax(const std::vector<double>& values) {
    // Any number replaces minus infinity, so {-7, 3} gives 7. A NaN loses the comparison and is
    // passed over.
    double largest = -std::numeric_limits<double>::infinity();
    for (const double value : values)
        largest = std::max(largest, std::abs(value));
    return largest;
}

} // namespace vesko::MathUtil
