#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/MadePicture.h"

#include <optional>
#include <vector>

namespace vesko {

/// Fills and lines drawn from code, with smooth edges. Its bounds include half the thickness of its lines.
class Shape : public DisplayObject {
public:
    /// Forgets everything that was drawn, and the fill and the line style.
    void clear();

    /// Choose the line before drawing a figure; a thickness of 0 is no line.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A quadratic curve.
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(const Rect& area, double cornerRadius = 0);
    /// The ellipse that fits into `area`.
    void drawEllipse(const Rect& area);

    Rect boundsThrough(const Matrix& matrix) const override;
    void dispose() override;
    void draw(Renderer& renderer) override;

private:
    struct Ink {
        std::uint32_t rgb = 0;
        double alpha = 1;
    };
    struct Style {
        std::optional<Ink> fill;
        Ink line;
        double thickness = 0;
    };
    /// A jump to `end`, or a cubic curve to it.
    struct Segment {
        bool jump;
        Point first;
        Point second;
        Point end;
    };
    struct Figure {
        Style style;
        std::vector<Segment> segments;
    };

    void add(const Segment& segment);
    void cover(Point point);
    void addQuarterTurn(Point corner, Point end);
    void addRoundedBox(const Rect& area, Point radius);
    void paint(vg::Canvas& canvas) const;

    std::vector<Figure> _figures;
    Style _style;
    bool _figureOpen = false;
    Point _pen;
    std::optional<Rect> _extent;
    MadePicture _picture;
};

} // namespace vesko
