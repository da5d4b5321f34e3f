#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// A bitmap in the display list, its top-left corner at the origin.
class Picture final : public DisplayObject {
public:
    explicit Picture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    const Bitmap& bitmap() const { return _bitmap; }

private:
    Rect contentBounds(const Matrix& matrix) const override { return matrix.bounds(toRect(_bitmap.rect())); }
    void drawContent(Bitmap& target, const Paint& paint) const override;

    Bitmap _bitmap;
};

/// What `object` shows of `area` of its own space, with `scale` pixels to the unit.
Bitmap rasterize(const DisplayObject& object, const IntRect& area, int scale = 1);

} // namespace vesko::vg
