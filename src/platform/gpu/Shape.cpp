/*
 * Records drawing calls as figures, each a style with its jumps and cubic curves, and replays them
 * through cairo in paint(). Lines, curves, boxes and ellipses go through add(), which stores the
 * segment, widens the extent, moves the pen and makes the picture forget. A change of style closes
 * the current figure, so the next segment opens one that holds its own copy of the new style.
 */
#include "platform/gpu/Shape.h"

#include "platform/vg/Canvas.h"

namespace vesko {

namespace {

/// How far toward the corner the control points of a quarter ellipse lie.
constexpr double QUARTER_TURN_PULL = 0.5522847498;
/// The same for a quadratic curve that is written as a cubic one.
constexpr double QUADRATIC_PULL = 2.0 / 3;
/// A curve's extent is taken from this many points along it.
constexpr int CURVE_SAMPLES = 16;

Point toward(Point from, Point to, double share) {
    return from + (to - from) * share;
}

// Blends neighbouring points by `t` in three rounds until one is left, which is the point on the
// curve: `start` at t = 0, `end` at t = 1.
Point alongCubic(Point start, Point first, Point second, Point end, double t) {
    const Point middle = toward(first, second, t);
    return toward(toward(toward(start, first, t), middle, t), toward(middle, toward(second, end, t), t), t);
}

} // namespace

void Shape::clear() {
    if (!_figures.empty())
        DrawnChanges::note();
    _figures.clear();
    _style = {};
    _figureOpen = false;
    _pen = {};
    _extent.reset();
    _picture.forget();
}

void Shape::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    _style.thickness = std::max(0.0, thickness);
    _style.line = {rgb, alpha};
    _figureOpen = false;
}

void Shape::beginFill(std::uint32_t rgb, double alpha) {
    _style.fill = Ink{rgb, alpha};
    _figureOpen = false;
}

void Shape::endFill() {
    _style.fill.reset();
    _figureOpen = false;
}

void Shape::moveTo(double x, double y) {
    add({.jump = true, .end = {x, y}});
}

void Shape::lineTo(double x, double y) {
    // A straight line is a cubic curve with its control points on its two ends, so add() and
    // paint() handle one kind of curve.
    add({false, _pen, {x, y}, {x, y}});
}

void Shape::curveTo(double controlX, double controlY, double x, double y) {
    const Point control{controlX, controlY};
    const Point end{x, y};
    // From (0, 0) by way of (30, 30) to (60, 0), the cubic control points become (20, 20) and (40,
    // 20).
    add({false, toward(_pen, control, QUADRATIC_PULL), toward(end, control, QUADRATIC_PULL), end});
}

void Shape::drawRect(const Rect& area, double cornerRadius) {
    // Half the shorter side is the limit, or the corners would overlap: a 100 by 40 box that asks
    // for 30 gets 20.
    const double radius = std::min({cornerRadius, area.width / 2, area.height / 2});
    addRoundedBox(area, {radius, radius});
}

void Shape::drawEllipse(const Rect& area) {
    // With these radii the inner box shrinks to the centre point, so the straight sides have no
    // length and only the four turns remain.
    addRoundedBox(area, {area.width / 2, area.height / 2});
}

Rect Shape::boundsThrough(const Matrix& matrix) const {
    return matrix.bounds(_extent.value_or(Rect{}));
}

void Shape::dispose() {
    clear();
    DisplayObject::dispose();
}

void Shape::draw(Renderer& renderer) {
    _picture.draw(renderer, localBounds(), [this](vg::Canvas& canvas) { paint(canvas); });
}

void Shape::add(const Segment& segment) {
    if (!_figureOpen) {
        // The jump to the pen lets a line that follows a change of style go on from where the last
        // one ended.
        _figures.push_back({_style, {{.jump = true, .end = _pen}}});
        _figureOpen = true;
    }
    _figures.back().segments.push_back(segment);

    if (!segment.jump) {
        // Sample 0 is where the pen still stands, so this has to come before the pen moves. A jump
        // draws nothing and leaves the extent alone.
        for (int sample = 0; sample <= CURVE_SAMPLES; ++sample)
            cover(alongCubic(_pen, segment.first, segment.second, segment.end, 1.0 * sample / CURVE_SAMPLES));
    }
    _pen = segment.end;
    _picture.forget();
    DrawnChanges::note();
}

void Shape::cover(Point point) {
    const Rect dot = Rect{point.x, point.y, 0, 0}.inflated(_style.thickness / 2, _style.thickness / 2);
    const Rect sofar = _extent.value_or(dot);
    _extent = Rect::fromEdges(std::min(sofar.x, dot.x), std::min(sofar.y, dot.y), std::max(sofar.right(), dot.right()),
                              std::max(sofar.bottom(), dot.bottom()));
}

void Shape::addQuarterTurn(Point corner, Point end) {
    add({false, toward(_pen, corner, QUARTER_TURN_PULL), toward(end, corner, QUARTER_TURN_PULL), end});
}

void Shape::addRoundedBox(const Rect& area, Point radius) {
    const Rect inner = area.inflated(-radius.x, -radius.y);
    moveTo(inner.x, area.y);
    lineTo(inner.right(), area.y);
    addQuarterTurn({area.right(), area.y}, {area.right(), inner.y});
    lineTo(area.right(), inner.bottom());
    addQuarterTurn({area.right(), area.bottom()}, {inner.right(), area.bottom()});
    lineTo(inner.x, area.bottom());
    addQuarterTurn({area.x, area.bottom()}, {area.x, inner.bottom()});
    lineTo(area.x, inner.y);
    addQuarterTurn({area.x, area.y}, {inner.x, area.y});
}

void Shape::paint(vg::Canvas& canvas) const {
    cairo_t* cairo = canvas.context();
    // Round ends and joins never reach further than half the thickness, which is what the bounds allow for.
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);

    for (const auto& [style, segments] : _figures) {
        // A figure without a line leaves its path in the context after the fill; without this it
        // would be drawn again with the next figure.
        cairo_new_path(cairo);
        for (const auto& [jump, first, second, end] : segments) {
            if (jump)
                cairo_move_to(cairo, end.x, end.y);
            else
                cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
        }
        if (style.fill) {
            canvas.setColor(style.fill->rgb, style.fill->alpha);
            // Keeps the path for the stroke below, which then lies on top of the fill.
            cairo_fill_preserve(cairo);
        }
        if (style.thickness > 0) {
            canvas.setColor(style.line.rgb, style.line.alpha);
            cairo_set_line_width(cairo, style.thickness);
            cairo_stroke(cairo);
        }
    }
}

} // namespace vesko
