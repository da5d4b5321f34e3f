/*
 * Settles a vector object's padded area once, then draws the object into a bitmap of that area on
 * demand. Taking parts out between the two steps removes them from the picture without moving or
 * shrinking it. The frame only refers to its object, which must outlive it.
 */
#include "display/RasterFrame.h"

#include "display/DisplayConverter.h"
#include "platform/core/Number.h"
#include "platform/vg/Button.h"
#include "platform/vg/Picture.h"
#include "platform/vg/Sprite.h"
#include "platform/vg/TextField.h"

namespace vesko {
namespace {

bool isPart(const vg::DisplayObject* child, bool withPictures) {
    if (const auto* field = dynamic_cast<const vg::TextField*>(child)) {
        return field->type() == vg::TextField::Type::Dynamic;
    }
    return dynamic_cast<const vg::Sprite*>(child) || dynamic_cast<const vg::Button*>(child) ||
           (withPictures && dynamic_cast<const vg::Picture*>(child));
}

} // namespace

RasterFrame::RasterFrame(const vg::DisplayObject& object, double padding, double scale)
    : _object(object),
      _area(object.bounds().inflated(padding / 2, padding / 2)),
      _scale(scale == 0 ? DisplayConverter::scaleFactor : scale) {}

Bitmap RasterFrame::draw() const {
    // Padding 20 around an object 100 wide gives an area 120 wide, and scale 2 then a bitmap of
    // 240 pixels; a fraction is cut off.
    Bitmap bitmap(toInt(_area.width * _scale), toInt(_area.height * _scale));
    const Matrix scaling = Matrix::scaling(_scale * _object.scaleX(), _scale * _object.scaleY());
    // The area's corner moves to (0, 0) first, in unscaled units, and scaling follows.
    _object.draw(bitmap, Matrix::translation(-_area.x, -_area.y).then(scaling));
    return bitmap;
}

std::vector<std::shared_ptr<vg::DisplayObject>> takeParts(vg::DisplayObject& object, bool withPictures) {
    std::vector<std::shared_ptr<vg::DisplayObject>> parts;
    if (const auto* container = dynamic_cast<vg::Container*>(&object)) {
        std::ranges::copy_if(container->children(), std::back_inserter(parts), [withPictures](const auto& child) {
            return child->present() && isPart(child.get(), withPictures);
        });
    }
    // Removal waits until the copying is done, since it changes the list walked above.
    for (const auto& part : parts) {
        part->removeFromParent();
    }
    return parts;
}

} // namespace vesko
