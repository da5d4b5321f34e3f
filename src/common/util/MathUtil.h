#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace vesko {
class Bitmap;
namespace vg {
class DisplayObject;
}
} // namespace vesko

namespace vesko::MathUtil {

inline constexpr double PI = 3.14159;

/// Where a straight walk from (x1, y1) to (x2, y2) ends: at the last pixel before it would leave the opaque part of
/// `mask`, and one step short of the target when it never does. A walk that starts off the floor may step onto it.
///
/// `density` is samples per pixel, and (ox, oy) is added to each sample before it is looked up. A visible `blocker`
/// anywhere on the way gives the start. The cost depends on the size of the mask, not on how far away the target is.
Point findLastIntersectionBitmap(double x1, double y1, double x2, double y2, const Bitmap& mask, double density = 1,
                                 double ox = 0, double oy = 0, const vg::DisplayObject* blocker = nullptr);

/// Where `findLastIntersectionBitmap` ends a walk, and whether anything stopped it short of the target: the edge of the
/// floor on the way, a target off the floor, or the blocker. A walk that stays on the floor up to the target and onto
/// it is not stopped, although it ends one step before.
struct BitmapWalk {
    Point end;
    bool stopped = false;
};
BitmapWalk walkOverBitmap(double x1, double y1, double x2, double y2, const Bitmap& mask, double density = 1,
                          double ox = 0, double oy = 0, const vg::DisplayObject* blocker = nullptr);

/// At the rounded position. Outside the bitmap everything is transparent.
bool isTransparent(const Bitmap& bitmap, double x, double y);
inline bool isOpaque(const Bitmap& bitmap, double x, double y) {
    return !isTransparent(bitmap, x, y);
}

// The same clipping against the shape of a display object, in stage coordinates.

/// As `findLastIntersectionBitmap`, except that a start outside the shape gives the target.
Point findLastIntersection(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape,
                           double density = 1, double ox = 0, double oy = 0,
                           const vg::DisplayObject* blocker = nullptr);
inline Point findLastIntersection2(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape,
                                   double density = 1, double ox = 0, double oy = 0,
                                   const vg::DisplayObject* blocker = nullptr) {
    return findLastIntersection(x1, y1, x2, y2, shape, density, ox, oy, blocker);
}
/// One step before the path leaves the shape; the start when that is outside, the target when it never leaves.
Point getIntersection(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape, double density = 0.5,
                      double ox = 0, double oy = 0);
/// The target whenever that is inside, whatever lies between.
Point getIntersectionIgnoreEmptySpace(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape,
                                      double density = 1, double ox = 0, double oy = 0);
/// As `getIntersection`, but it tests the path's end too and goes `backOff` steps back from the edge.
Point getIntersectionRounded(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape,
                             double density = 0.5, double ox = 0, double oy = 0, double backOff = 1);
/// Walks back from a target outside the shape, and ends one step before entering it.
Point getIntersectionReverse(double x1, double y1, double x2, double y2, const vg::DisplayObject& shape,
                             double density = 0.5, double ox = 0, double oy = 0);

inline double getDistance2(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}
inline double getDistance1(double x1, double y1, double x2, double y2) {
    return getDistance2(x2 - x1, y2 - y1);
}
inline double getDistance(Point a, Point b) {
    return getDistance1(a.x, a.y, b.x, b.y);
}
/// Between two things that have `x()` and `y()`.
template <class A, class B>
double getDistance(const A& a, const B& b) {
    return getDistance1(a.x(), a.y(), b.x(), b.y());
}

/// These three measure angles from the y axis towards the x axis.
inline double getAngle(Point p1, Point p2) {
    return std::atan2(p1.x - p2.x, p1.y - p2.y);
}
inline double getHorizontalDistance(double angle, double length) {
    return std::sin(angle) * length;
}
inline double getVerticalDistance(double angle, double length) {
    return std::cos(angle) * length;
}

/// The largest absolute value; minus infinity for an empty list.
double absMax(const std::vector<double>& values);

/// Always the origin.
inline Point getClipByDistance(double, double, double, double, double) {
    return {};
}

} // namespace vesko::MathUtil
