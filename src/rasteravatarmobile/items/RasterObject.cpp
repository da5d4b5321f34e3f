/*
 * Holds a sprite sheet, the cell of it that is current, and a position, and draws that cell onto a
 * target. The cell stays empty until a sheet brings one, and cell changes are ignored before that.
 */
#include "rasteravatarmobile/items/RasterObject.h"

#include "rasteravatarmobile/items/RasterContainer.h"

namespace vesko {

void RasterObject::setBitmap(Sheet sheet) {
    takeSheet(std::move(sheet), _bounds);
    // A cell that is already set outlives a change of sheet. Without one the whole picture becomes
    // the cell: a 300 by 200 sheet gives 0, 0, 300, 200.
    if (!hasCell())
        _bounds = sourceRect();
}

void RasterObject::takeSheet(Sheet sheet, const Rect& cell) {
    _bitmap = std::move(sheet);
    _bounds = cell;
    // Set for a null sheet too, so it means that loading is over, not that there is a picture.
    _isLoaded = true;
}

Rect RasterObject::sourceRect() const {
    return _bitmap ? toRect({0, 0, _bitmap->width(), _bitmap->height()}) : Rect{};
}

void RasterObject::setBounds(const Rect& cell) {
    if (hasCell())
        _bounds = cell;
}

RasterContainer* RasterObject::parent() const {
    return _parent.get();
}

void RasterObject::setParent(RasterContainer* container) {
    _parent = container;
}

void RasterObject::callParentLoader() const {
    if (RasterContainer* container = parent())
        container->parentLoadIdDone();
}

void RasterObject::blit(PlacedBitmap& target) const {
    CellCopy{_bitmap, toPixels(_bounds), _x, _y}.blendOnto(target.pixels);
}

} // namespace vesko
