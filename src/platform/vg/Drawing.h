#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// Filled rectangles and lines that code draws. Colours are 0xRRGGBB.
class Drawing : public DisplayObject {
public:
    void clear();
    void fillRect(const Rect& area, std::uint32_t color, double alpha = 1);
    /// A line through `points`, with round ends and corners.
    void strokeLine(std::vector<Point> points, double thickness, std::uint32_t color, double alpha = 1);

    bool covers(Point point) const override;

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(Bitmap& target, const Paint& paint) const override;

private:
    struct Figure {
        std::vector<Point> points;
        double thickness; ///< 0 for a fill.
        std::uint32_t color;
        double alpha;
    };

    std::vector<Figure> _figures;
};

} // namespace vesko::vg
