#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/OpaqueRuns.h"

#include <functional>
#include <memory>
#include <string_view>

namespace vesko {

/// The pixels behind a texture and all of its regions. They stay in memory, or can be decoded again, so that no GL
/// context is needed to make a texture and none is missed when it is lost.
class TextureBase : public std::enable_shared_from_this<TextureBase> {
public:
    TextureBase(Bitmap bitmap, bool mipmaps);
    TextureBase(std::string_view embeddedPng, int width, int height, bool mipmaps);
    /// Pixels that `paint` puts on a clear bitmap of that size when they are first needed.
    TextureBase(int width, int height, std::function<void(Bitmap&)> paint, bool mipmaps);
    TextureBase(const TextureBase&) = delete;
    TextureBase& operator=(const TextureBase&) = delete;
    ~TextureBase() { release(); }

    int width() const { return _width; }
    int height() const { return _height; }
    bool mipmaps() const { return _mipmaps; }
    /// Changes with the pixels.
    int revision() const { return _revision; }
    /// No other base in the process has had it, not even one at the same address.
    std::uint64_t serial() const { return _serial; }
    /// Decodes into `scratch` if it must. Empty once freed, or when the file is corrupt.
    const Bitmap& pixels(Bitmap& scratch) const;
    /// The pixels when they are held in memory; null for a compiled-in file, which is decoded only to be shown.
    const Bitmap* heldPixels() const;
    /// Every pixel of `area` is opaque, so that whatever is drawn of it hides what lies beneath. False for pixels that
    /// are still to be painted, which are not known. Worked out on the first question about each revision.
    bool opaqueOver(const IntRect& area) const;

    void replace(const Bitmap& bitmap);
    void free();
    bool freed() const { return _freed; }

    /// Over the whole process, of those that have not been freed.
    static long liveCount();
    static long liveBytes();

private:
    void count(int sign) const;
    /// Nobody shows a base that is being destroyed, so this changes nothing on the screen.
    void release();
    void paintNow() const;

    mutable Bitmap _bitmap;
    /// Until the pixels are first needed.
    mutable std::function<void(Bitmap&)> _paint;
    std::string_view _png;
    int _width;
    int _height;
    bool _mipmaps;
    int _revision = 0;
    std::uint64_t _serial;
    bool _freed = false;
    /// Of the revision `_opaqueRevision`.
    mutable std::optional<OpaqueRuns> _opaque;
    mutable int _opaqueRevision = 0;
};

} // namespace vesko
