/*
 * Rasterises vector objects for the GPU in three ways: into a bitmap at once, into a texture that
 * is painted later, or into an image at a chosen resolution. The shared factor lives in a
 * `Resolution` service and is the default of `generateImage`.
 */
#include "display/TextureConverter.h"

#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/vg/DisplayObject.h"

namespace vesko {
namespace {

/// What `convert2Texture` leaves free to the right and below.
constexpr double SPARE_ROOM = 5;

struct Resolution {
    double factor = 1;
};

} // namespace

double TextureConverter::scaleFactor() {
    return instance<Resolution>().factor;
}

void TextureConverter::setScaleFactor(double factor) {
    instance<Resolution>().factor = factor;
}

std::shared_ptr<Texture> TextureConverter::convert2Texture(const vg::DisplayObject& object, double /*scale*/) {
    Bitmap bitmap(toInt(object.width() + SPARE_ROOM), toInt(object.height() + SPARE_ROOM));
    object.draw(bitmap);
    return Texture::fromBitmap(std::move(bitmap));
}

std::shared_ptr<Texture> TextureConverter::convert2Texture(std::shared_ptr<const vg::DisplayObject> object,
                                                           double /*scale*/) {
    // The sizes are taken now, before the object moves into the painter, which keeps it for the
    // later drawing.
    const int width = toInt(object->width() + SPARE_ROOM);
    const int height = toInt(object->height() + SPARE_ROOM);
    return Texture::fromPainting(width, height, [object = std::move(object)](Bitmap& bitmap) { object->draw(bitmap); });
}

std::shared_ptr<Image> TextureConverter::generateImage(const vg::DisplayObject& object, double factor) {
    const Rect area = object.bounds().inflated(PADDING / 2, PADDING / 2);
    Bitmap bitmap(toInt(area.width * factor), toInt(area.height * factor));
    // The padded area's corner moves to 0 before the factor applies: with `area.x` at -10 and a
    // factor of 2, the object's x of 0 lands on pixel 20.
    object.draw(bitmap, Matrix::translation(-area.x, -area.y).then(Matrix::scaling(factor, factor)));

    auto image = std::make_shared<Image>(Texture::fromBitmap(std::move(bitmap), {.scale = factor, .mipmaps = true}));
    image->setPosition(object.x(), object.y());
    return image;
}

} // namespace vesko
