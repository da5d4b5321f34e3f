/*
 * Holds a picture's pixels in one of three forms: a bitmap, a compiled-in PNG that is decoded for
 * each request, or a paint function that runs once and leaves a bitmap. `replace` turns any of
 * them into a plain bitmap and raises the revision, by which the opacity answer kept here is known
 * to be stale. Each constructor enters the base in the process-wide census, and the first
 * `release` takes it out again.
 */
#include "platform/gpu/TextureBase.h"

#include "platform/bitmap/Png.h"
#include "platform/gpu/DrawnChanges.h"

namespace vesko {

namespace {

constexpr long BYTES_PER_PIXEL = 4;

// A census, like `Counted`: it must still answer when the app has ended.
long basesAlive = 0;
long bytesAlive = 0;
std::uint64_t basesMade = 0;

} // namespace

TextureBase::TextureBase(Bitmap bitmap, bool mipmaps)
    : _bitmap(std::move(bitmap)),
      _width(_bitmap.width()),
      _height(_bitmap.height()),
      _mipmaps(mipmaps),
      _serial(++basesMade) {
    count(+1);
}

TextureBase::TextureBase(std::string_view embeddedPng, int width, int height, bool mipmaps)
    : _png(embeddedPng), _width(width), _height(height), _mipmaps(mipmaps), _serial(++basesMade) {
    count(+1);
}

TextureBase::TextureBase(int width, int height, std::function<void(Bitmap&)> paint, bool mipmaps)
    : _paint(std::move(paint)), _width(width), _height(height), _mipmaps(mipmaps), _serial(++basesMade) {
    count(+1);
}

const Bitmap& TextureBase::pixels(Bitmap& scratch) const {
    if (_png.empty()) {
        paintNow();
        return _bitmap;
    }
    scratch = decodePng(_png).value_or(Bitmap());
    return scratch;
}

const Bitmap* TextureBase::heldPixels() const {
    if (!_png.empty() || _freed)
        return nullptr;
    paintNow();
    return &_bitmap;
}

bool TextureBase::opaqueOver(const IntRect& area) const {
    if (_paint || _freed)
        return false;
    if (!_opaque || _opaqueRevision != _revision) {
        // A compiled-in file is decoded once more for it: only the few textures that lie over a change are asked.
        if (_png.empty())
            _opaque.emplace(_bitmap);
        else
            _opaque.emplace(decodePng(_png).value_or(Bitmap()));
        _opaqueRevision = _revision;
    }
    return _opaque->covers(area);
}

void TextureBase::paintNow() const {
    if (!_paint)
        return;
    _bitmap = Bitmap(_width, _height);
    // The function is moved out before it runs, so it runs at most once, and what it captured is
    // let go afterwards.
    std::exchange(_paint, {})(_bitmap);
}

void TextureBase::replace(const Bitmap& bitmap) {
    // Taken off while the fields still hold the old size; the new size is added once they are set.
    count(-1);
    _paint = {};
    _bitmap = bitmap;
    _png = {};
    _width = bitmap.width();
    _height = bitmap.height();
    ++_revision;
    count(+1);
    DrawnChanges::note();
}

void TextureBase::free() {
    // Only the first call is a change on the screen; the destructor goes straight to `release` and
    // notes nothing.
    if (!_freed)
        DrawnChanges::note();
    release();
}

void TextureBase::release() {
    if (_freed)
        return;
    _freed = true;
    _paint = {};
    _bitmap.dispose();
    _opaque.reset();
    _png = {};
    count(-1);
}

long TextureBase::liveCount() {
    return basesAlive;
}

long TextureBase::liveBytes() {
    return bytesAlive;
}

void TextureBase::count(int sign) const {
    basesAlive += sign;
    // Reckoned from the size, whether or not the pixels are in memory: 100 by 50 counts as 20000
    // bytes, even before it is painted.
    bytesAlive += sign * BYTES_PER_PIXEL * _width * _height;
}

} // namespace vesko
