/*
 * Gives textures as views of a shared base: a region of its pixels, a scale and a size in scaled
 * units. A texture made from a region shares its parent's base and holds on to the parent, while
 * only one without a parent may replace or free the base. Freeing it therefore disposes every view
 * of it at once.
 */
#include "platform/gpu/Texture.h"

#include "platform/bitmap/Bitmap.h"
#include "platform/bitmap/Png.h"
#include "platform/gpu/DrawnChanges.h"
#include "platform/gpu/TextureBase.h"

namespace vesko {

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    return std::make_shared<Texture>(std::make_shared<TextureBase>(std::move(bitmap), options.mipmaps), options.scale);
}

std::shared_ptr<Texture> Texture::fromEmbeddedPng(std::string_view bytes, TextureOptions options) {
    const auto size = measurePng(bytes);
    // Bytes that cannot be measured give no texture, as the base needs its size from the start.
    if (!size)
        return nullptr;
    auto base = std::make_shared<TextureBase>(bytes, size->width, size->height, options.mipmaps);
    return std::make_shared<Texture>(std::move(base), options.scale);
}

std::shared_ptr<Texture> Texture::fromPainting(int width, int height, std::function<void(Bitmap&)> paint,
                                               TextureOptions options) {
    auto base = std::make_shared<TextureBase>(width, height, std::move(paint), options.mipmaps);
    return std::make_shared<Texture>(std::move(base), options.scale);
}

std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<Texture> parent, const Rect& region,
                                             const std::optional<Rect>& frame) {
    if (!parent)
        return nullptr;
    auto part = std::make_shared<Texture>(parent->_base, parent->_scale);
    const Rect pixels = Matrix::scaling(parent->_scale, parent->_scale).bounds(region);
    // Regions are kept in pixels of the base, even when nested: {10, 5, 20, 20} in a parent of
    // scale 2 whose region starts at (100, 0) becomes {120, 10, 40, 40}.
    part->_region = pixels.moved(parent->_region.x, parent->_region.y);
    // A frame that starts at (-3, -4) puts the picture 3 to the right and 4 down inside the framed
    // size.
    part->_offset = frame ? Point{-frame->x, -frame->y} : Point{};
    part->_size = frame ? Point{frame->width, frame->height} : Point{region.width, region.height};
    part->_parent = std::move(parent);
    return part;
}

Texture::Texture(std::shared_ptr<TextureBase> base, double scale)
    : _base(std::move(base)), _scale(scale > 0 ? scale : 1) {
    showWholeBase();
}

void Texture::update(const Bitmap& bitmap) {
    if (_parent || isDisposed())
        return;
    _base->replace(bitmap);
    // The new bitmap may have another size, so region and size are taken again.
    showWholeBase();
}

Bitmap Texture::toBitmap() const {
    if (isDisposed())
        return {};
    Bitmap scratch;
    const IntRect area = enclosingPixels(_region);
    return _base->pixels(scratch).cropped({area.x, area.y, area.width, area.height});
}

void Texture::dispose() {
    if (_permanent)
        return;
    changeTo(_disposed, true);
    // A part only marks itself; its parent and the other parts go on using the base.
    if (!_parent)
        _base->free();
}

void Texture::disposeWithBase() {
    if (_permanent)
        return;
    dispose();
    // Climbs until a texture without a parent frees the base, or a permanent one stops it.
    if (_parent)
        _parent->disposeWithBase();
}

bool Texture::isDisposed() const {
    return _disposed || _base->freed();
}

bool Texture::isBlank() const {
    const Bitmap* pixels = _base->heldPixels();
    // Without pixels at hand the answer is unknown, and that counts as not blank.
    if (!pixels)
        return false;
    if (_blankRevision == _base->revision())
        return _blank;

    // One pixel around the region counts too, so a clear region with a coloured neighbour is not
    // blank. The intersection keeps the rows inside the bitmap.
    const IntRect area = enclosingPixels(_region).inflated(1, 1).intersection(pixels->rect());
    const auto all = pixels->premultiplied();
    _blank = true;
    for (int y = area.y; _blank && y < area.bottom(); ++y) {
        const auto row = all.subspan(static_cast<std::size_t>(y) * pixels->width() + area.x, area.width);
        // In premultiplied pixels no alpha means no colour either, so a clear pixel is exactly 0.
        _blank = std::ranges::all_of(row, [](std::uint32_t pixel) { return pixel == 0; });
    }
    _blankRevision = _base->revision();
    return _blank;
}

void Texture::showWholeBase() {
    _region = toRect({0, 0, _base->width(), _base->height()});
    _size = {_region.width / _scale, _region.height / _scale};
}

} // namespace vesko
