/*
 * Paints a held bitmap through a canvas, and turns a display object into a bitmap.
 */
#include "platform/vg/Picture.h"

#include "platform/vg/Canvas.h"

namespace vesko::vg {

void Picture::drawContent(Bitmap& target, const Paint& paint) const {
    Canvas(target, paint).drawBitmap(_bitmap, 0, 0);
}

Bitmap rasterize(const DisplayObject& object, const IntRect& area, int scale) {
    Bitmap pixels(area.width * scale, area.height * scale);
    // Shifts before scaling, as the area is in object units: with x 10 and scale 2, 13 lands on
    // pixel 6.
    object.draw(pixels, Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale, scale)));
    return pixels;
}

} // namespace vesko::vg
