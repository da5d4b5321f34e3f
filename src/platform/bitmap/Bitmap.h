#pragma once

#include "platform/bitmap/PageAllocator.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace vesko {

/// A picture in memory, 32 bits a pixel. A plain value: copy it, move it, or share it through a `std::shared_ptr`.
///
/// Colours go in and out as 0xAARRGGBB with straight (not premultiplied) alpha. Inside they are premultiplied, which
/// is what blending, Cairo and the GPU want. That would round the colour of translucent pixels, so a bitmap also
/// remembers their exact colour for as long as it was written only by `fromStraight`, `setPixel` or a PNG decode.
///
/// Every operation clips: nothing outside the bitmap is written, and what lies outside reads as transparent.
class Bitmap {
public:
    /// Replacement colours by source colour, both 0xRRGGBB.
    using ColorMap = std::unordered_map<std::uint32_t, std::uint32_t>;
    /// Pixels row by row, in the memory that a bitmap keeps them in, so that they move into one without a copy.
    using Pixels = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;

    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    /// A side below 1 or above `MAX_SIDE` gives the empty bitmap.
    Bitmap(int width, int height, std::uint32_t argb = 0);
    /// From `width * height` straight colours, row by row, which it takes over.
    static Bitmap fromStraight(int width, int height, Pixels argb);

    int width() const { return _pixels.empty() ? 0 : _width; }
    int height() const { return _pixels.empty() ? 0 : _height; }
    IntRect rect() const { return {0, 0, width(), height()}; }
    bool isEmpty() const { return _pixels.empty(); }
    /// Releases the pixels and leaves the empty bitmap.
    void dispose();

    std::uint32_t pixel(int x, int y) const;
    int alphaAt(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);

    void clear() { fill(0); }
    void fill(std::uint32_t argb) { fillRect(rect(), argb); }
    void fillRect(const IntRect& area, std::uint32_t argb);

    /// Replaces pixels with `area` of `source`, its top-left corner going to (x, y). Where `area` reaches outside the
    /// source, the part inside keeps the place that it would have had.
    void copyPixels(const Bitmap& source, const IntRect& area, int x, int y);
    /// The same, but the source is laid over what is there by its alpha.
    void blendPixels(const Bitmap& source, const IntRect& area, int x, int y);

    /// A new bitmap of the size of `area`, with the pixels under it.
    Bitmap cropped(const IntRect& area) const;
    /// A copy with left and right swapped.
    Bitmap mirrored() const;
    /// A copy in which every pixel whose straight RGB is a key of `colors` has that key's colour and its own alpha.
    Bitmap recolored(const ColorMap& colors) const;

    /// The smallest rectangle, in this bitmap's coordinates, around the pixels of `area` whose alpha is at least
    /// `minAlpha`; all zero when there are none.
    IntRect opaqueBounds(const IntRect& area, int minAlpha = 1) const;
    IntRect opaqueBounds() const { return opaqueBounds(rect()); }

    /// Same size and same pixels.
    bool operator==(const Bitmap& other) const;

    /// Straight colours, row by row.
    Pixels toStraight() const;
    /// The pixels as stored, row by row without gaps: premultiplied 0xAARRGGBB words.
    std::span<const std::uint32_t> premultiplied() const { return _pixels; }
    std::span<std::uint32_t> editPremultiplied();

private:
    struct ExactColor {
        std::uint32_t index;
        std::uint32_t argb;
    };
    enum class Transfer { REPLACE, BLEND };

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    std::uint32_t indexOf(int x, int y) const { return static_cast<std::uint32_t>(y * _width + x); }
    void transfer(Transfer how, const Bitmap& source, const IntRect& area, int x, int y);

    int _width = 0;
    int _height = 0;
    Pixels _pixels;
    std::vector<ExactColor> _translucent; ///< In order of index.
};

} // namespace vesko
