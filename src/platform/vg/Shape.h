/*
 * Lets artwork stand in a tree of display objects by handing hit tests, bounds and drawing to it.
 */
#pragma once

#include "platform/vg/Artwork.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// Artwork in the display list.
class Shape final : public DisplayObject {
public:
    explicit Shape(Artwork artwork) : _artwork(std::move(artwork)) {}

    bool covers(Point point) const override { return _artwork.paints(point); }
    const Artwork& artwork() const { return _artwork; }

private:
    // The matrix is applied to the artwork's box, not to its outlines, so the result may be
    // roomier than the painted area.
    Rect contentBounds(const Matrix& matrix) const override { return matrix.bounds(toRect(_artwork.bounds())); }
    void drawContent(Bitmap& target, const Paint& paint) const override { _artwork.draw(target, paint); }

    Artwork _artwork;
};

} // namespace vesko::vg
