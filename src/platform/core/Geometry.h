#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace vesko {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

template <class Number>
struct BasicRect {
    Number x = 0;
    Number y = 0;
    Number width = 0;
    Number height = 0;

    constexpr Number right() const { return x + width; }
    constexpr Number bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2.0, y + height / 2.0}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    /// The right and the bottom edge are outside.
    constexpr bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    constexpr bool intersects(const BasicRect& other) const { return !intersection(other).empty(); }
    constexpr BasicRect moved(Number dx, Number dy) const { return {x + dx, y + dy, width, height}; }
    constexpr BasicRect inflated(Number dx, Number dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    constexpr BasicRect intersection(const BasicRect& other) const {
        const BasicRect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                           std::min(bottom(), other.bottom()));
        return common.empty() ? BasicRect{} : common;
    }

    /// An empty rectangle adds nothing.
    constexpr BasicRect united(const BasicRect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    static constexpr BasicRect fromEdges(Number left, Number top, Number right, Number bottom) {
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<double>;
/// Whole pixels.
using IntRect = BasicRect<int>;

inline Rect toRect(const IntRect& r) {
    return Rect::fromEdges(r.x, r.y, r.right(), r.bottom());
}

/// The smallest rectangle of whole pixels around `r`, kept small enough for its edges to be added without overflow.
IntRect enclosingPixels(const Rect& r);
/// The largest rectangle of whole pixels inside `r`, its edges kept as near as those of `enclosingPixels`.
IntRect enclosedPixels(const Rect& r);

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    /// This transform first, then `next`.
    constexpr Matrix then(const Matrix& next) const {
        const Point origin = next.apply({tx, ty});
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                origin.x,
                origin.y};
    }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& r) const;
    /// None when the transform flattens the plane.
    std::optional<Matrix> inverse() const;
    bool operator==(const Matrix&) const = default;
};

} // namespace vesko
