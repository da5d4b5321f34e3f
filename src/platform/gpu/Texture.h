#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace vesko {

class Bitmap;
class TextureBase;

struct TextureOptions {
    /// Pixels per design pixel: a bitmap 200 wide at scale 2 shows 100 wide.
    double scale = 1;
    bool mipmaps = false;
};

/// A picture for the GPU, or a region of one. The pixels go to the GPU when they are first drawn, and again after a
/// lost context. They are released by `dispose`, or with the last texture that shows them.
class Texture {
public:
    /// Never null; the empty bitmap gives a texture of no size.
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, TextureOptions options = {});
    /// From a PNG file that is compiled into the program: the bytes are not copied, and are decoded only when the
    /// texture is drawn. Null when they are no PNG file.
    static std::shared_ptr<Texture> fromEmbeddedPng(std::string_view bytes, TextureOptions options = {});
    /// Of `width` by `height` pixels, which `paint` puts on a clear bitmap only when they are first needed: when the
    /// texture is drawn or read. For a picture that may never be shown.
    static std::shared_ptr<Texture> fromPainting(int width, int height, std::function<void(Bitmap&)> paint,
                                                 TextureOptions options = {});
    /// Shows `region` of `parent`; with a `frame`, at (-frame.x, -frame.y) inside a transparent box of the frame's
    /// size. Both are in the parent's design pixels.
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, const Rect& region,
                                               const std::optional<Rect>& frame = {});

    /// Use the functions above.
    Texture(std::shared_ptr<TextureBase> base, double scale);

    /// In design pixels, with the frame. A freed texture keeps its size.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    double scale() const { return _scale; }
    /// What a region was cut from; null for a whole picture.
    const std::shared_ptr<Texture>& parent() const { return _parent; }

    /// Replaces the pixels of a whole picture, for one that changes often; the size follows the bitmap's. Ignored by
    /// a region and by a freed texture.
    void update(const Bitmap& bitmap);
    /// A copy of the pixels that the texture shows, without its frame; empty once freed.
    Bitmap toBitmap() const;

    /// From now on the texture draws nothing. A whole picture releases its pixels; a region leaves them to the rest.
    void dispose();
    /// Frees the picture that a region was cut from as well, and with it every other region of it.
    void disposeWithBase();
    bool isDisposed() const;
    /// Every pixel that it shows, and every one next to them that smoothing could reach, is clear: drawing it
    /// changes nothing, whatever the tint, filter or blending. A compiled-in file is never taken for blank.
    bool isBlank() const;
    /// A permanent texture ignores both ways of freeing: for one that many panels share.
    void setPermanent(bool permanent) { _permanent = permanent; }

    TextureBase& base() const { return *_base; }
    /// The pixels of the base that are shown.
    const Rect& pixelRegion() const { return _region; }
    /// Where they lie inside (0, 0, width, height).
    Rect contentArea() const { return {_offset.x, _offset.y, _region.width / _scale, _region.height / _scale}; }

private:
    void showWholeBase();

    std::shared_ptr<TextureBase> _base;
    std::shared_ptr<Texture> _parent;
    double _scale;
    Rect _region;
    Point _offset;
    Point _size;
    bool _disposed = false;
    bool _permanent = false;
    /// Of the base's revision that `_blank` was worked out for.
    mutable std::optional<int> _blankRevision;
    mutable bool _blank = false;
};

} // namespace vesko
