/*
 * Records figures and replays them through Cairo in the order they were added, later ones on top.
 * A thickness of 0 marks a fill, and anything above it a stroke; both `covers` and `drawContent`
 * choose by that. They also share `trace`, so the hit test follows the same outline as the
 * drawing.
 */
#include "platform/vg/Drawing.h"

#include "platform/vg/Canvas.h"

namespace vesko::vg {
namespace {

/// Makes `points` the context's path, and sets the pen that would follow it.
void trace(cairo_t* context, const std::vector<Point>& points, double thickness) {
    // Needed between hit tests, which leave the path in place; the next figure would be joined to
    // it.
    cairo_new_path(context);
    for (const Point point : points) {
        // With no current point, the first call only moves there.
        cairo_line_to(context, point.x, point.y);
    }
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, thickness);
}

} // namespace

void Drawing::clear() {
    if (!_figures.empty()) {
        _figures.clear();
        noteChange();
    }
}

void Drawing::fillRect(const Rect& area, std::uint32_t color, double alpha) {
    std::vector<Point> corners{
        {area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}};
    // The outline is left open, as Cairo closes it when filling.
    _figures.push_back({std::move(corners), 0, color, alpha});
    noteChange();
}

void Drawing::strokeLine(std::vector<Point> points, double thickness, std::uint32_t color, double alpha) {
    // A thickness of 0 would turn the line into a fill, and `contentBounds` needs at least one
    // point to find a minimum.
    if (!points.empty() && thickness > 0) {
        _figures.push_back({std::move(points), thickness, color, alpha});
        noteChange();
    }
}

bool Drawing::covers(Point point) const {
    if (!bounds().contains(point)) {
        return false;
    }
    // Cairo needs a surface for a context, but its tests of a point ignore the surface's size, so
    // one pixel will do and nothing is painted.
    Bitmap unused(1, 1);
    const Canvas canvas(unused);
    cairo_t* context = canvas.context();
    return std::ranges::any_of(_figures, [&](const Figure& figure) {
        trace(context, figure.points, figure.thickness);
        return (figure.thickness > 0 ? cairo_in_stroke : cairo_in_fill)(context, point.x, point.y);
    });
}

Rect Drawing::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const Figure& figure : _figures) {
        const auto [left, right] = std::ranges::minmax(figure.points, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(figure.points, {}, &Point::y);
        // Half the pen lies on each side: a line from (0, 0) to (10, 0) of thickness 4 spans -2 to
        // 12 by -2 to 2.
        const double reach = figure.thickness / 2;
        all = all.united(Rect::fromEdges(left.x, top.y, right.x, bottom.y).inflated(reach, reach));
    }
    // The joint box is mapped as a whole, so under a rotation it can be larger than the figures
    // themselves.
    return matrix.bounds(all);
}

void Drawing::drawContent(Bitmap& target, const Paint& paint) const {
    Canvas canvas(target, paint);
    cairo_t* context = canvas.context();
    for (const Figure& figure : _figures) {
        trace(context, figure.points, figure.thickness);
        canvas.setColor(figure.color, figure.alpha);
        if (figure.thickness > 0) {
            cairo_stroke(context);
        } else {
            cairo_fill(context);
        }
    }
}

} // namespace vesko::vg
