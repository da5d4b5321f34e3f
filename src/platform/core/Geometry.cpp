/*
 * Rounds rectangles outwards or inwards to whole pixels, and works out rotations, bounds and
 * inverses of affine transforms.
 */
#include "platform/core/Geometry.h"

#include "platform/core/Number.h"

namespace vesko {

namespace {

/// Far beyond any screen, and near enough to zero for edges to be added and subtracted without overflow.
double near(double edge) {
    // Edges at opposite limits are 2^29 apart, so a width or height still fits an int.
    constexpr double FARTHEST = 1 << 28;
    return std::clamp(edge, -FARTHEST, FARTHEST);
}

} // namespace

IntRect enclosingPixels(const Rect& r) {
    return IntRect::fromEdges(floorToInt(near(r.x)), floorToInt(near(r.y)), ceilToInt(near(r.right())),
                              ceilToInt(near(r.bottom())));
}

// A rectangle that holds no whole pixel comes out with a negative size, for which empty() is true:
// 1.2 to 1.8 gives the edges 2 and 1.
IntRect enclosedPixels(const Rect& r) {
    return IntRect::fromEdges(ceilToInt(near(r.x)), ceilToInt(near(r.y)), floorToInt(near(r.right())),
                              floorToInt(near(r.bottom())));
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// A rotation can make any corner the outermost, so all four are transformed.
Rect Matrix::bounds(const Rect& r) const {
    const Point p = apply({r.x, r.y});
    const Point q = apply({r.right(), r.y});
    const Point s = apply({r.x, r.bottom()});
    const Point t = apply({r.right(), r.bottom()});
    const auto [left, right] = std::minmax({p.x, q.x, s.x, t.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, s.y, t.y});
    return Rect::fromEdges(left, top, right, bottom);
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // Besides zero this turns away subnormal, infinite and NaN determinants, which would spoil the
    // divisions below.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The shift was applied last, so it is undone first.
    return translation(-tx, -ty).then(linear);
}

} // namespace vesko
