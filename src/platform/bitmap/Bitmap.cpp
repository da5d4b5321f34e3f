/*
 * Keeps a picture as premultiplied words in `_pixels`, beside `_translucent`, a sorted list of the
 * straight colours that premultiplying would round. `fromStraight` and `setPixel` fill that list,
 * and `pixel` and `toStraight` prefer it to dividing the stored word back. Bulk writes go through
 * pixman on the premultiplied words alone, so `fillRect` and `transfer` empty the whole list
 * first. `mirrored` and `recolored` take the straight route out and back in, and so keep exact
 * colours; `cropped` goes through `transfer` and does not.
 */
#include "platform/bitmap/Bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace vesko {
namespace {

constexpr std::uint32_t RGB_MASK = 0x00FFFFFF;
constexpr std::uint32_t OPAQUE = 255;

std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> 24;
}

bool isTranslucent(std::uint32_t argb) {
    return alphaOf(argb) != 0 && alphaOf(argb) != OPAQUE;
}

/// Multiplies the three colour channels by `numerator / denominator`, rounding to the nearest value.
std::uint32_t scaleChannels(std::uint32_t argb, std::uint32_t numerator, std::uint32_t denominator) {
    std::uint32_t result = argb & ~RGB_MASK;
    for (int shift = 0; shift < 24; shift += 8) {
        // Adding half the denominator rounds to nearest: red 255 at alpha 128 gives (255 * 128 +
        // 127) / 255 = 128.
        const std::uint32_t scaled = (((argb >> shift) & 0xFF) * numerator + denominator / 2) / denominator;
        // Dividing back can pass 255 where a channel exceeds its alpha: 200 at alpha 100 gives
        // 510. Without the cap it would spill into the next channel.
        result |= (scaled > OPAQUE ? OPAQUE : scaled) << shift;
    }
    return result;
}

std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    if (alpha == 0) {
        return 0;
    }
    return alpha == OPAQUE ? argb : scaleChannels(argb, alpha, OPAQUE);
}

std::uint32_t unpremultiply(std::uint32_t argb) {
    return isTranslucent(argb) ? scaleChannels(argb, OPAQUE, alphaOf(argb)) : argb;
}

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Bitmap::MAX_SIDE && height <= Bitmap::MAX_SIDE;
}

/// The part of `area` inside `limits`. Areas come from downloaded files, so their edges may not fit an int.
IntRect clipped(const IntRect& area, const IntRect& limits) {
    const Rect wide{1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
    return enclosingPixels(wide.intersection(toRect(limits)));
}

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// The image borrows the bitmap's memory, so the bitmap must outlive it and must not reallocate
// meanwhile. The stride here is in bytes.
PixmanImage wrap(const Bitmap& bitmap) {
    // pixman has no read-only images; it writes only to the destination.
    auto* bits = const_cast<std::uint32_t*>(bitmap.premultiplied().data());
    const int stride = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(), bits, stride),
            &pixman_image_unref};
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t argb) {
    if (isValidSize(width, height)) {
        _width = width;
        _height = height;
        // The fill colour is not noted in `_translucent`, so a translucent one reads back as
        // rounded.
        _pixels.assign(static_cast<std::size_t>(width) * height, premultiply(argb));
    }
}

// Premultiplies in place, in the buffer it was given. Indexes are visited upwards, which leaves
// `_translucent` sorted without a sort. A count that doesn't match the size gives the empty
// bitmap.
Bitmap Bitmap::fromStraight(int width, int height, Pixels argb) {
    Bitmap bitmap;
    if (!isValidSize(width, height) || argb.size() != static_cast<std::size_t>(width) * height) {
        return bitmap;
    }
    bitmap._pixels = std::move(argb);
    std::uint32_t* pixels = bitmap._pixels.data();
    const auto count = static_cast<std::uint32_t>(bitmap._pixels.size());
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::uint32_t color = pixels[index];
        // Zero and opaque words are the same in both forms.
        if (color == 0 || alphaOf(color) == OPAQUE) {
            continue;
        }
        if (isTranslucent(color)) {
            bitmap._translucent.push_back({index, color});
        }
        // A word with alpha 0 but colour bits, such as 0x00FF0000, becomes 0 here and its colour
        // is not remembered.
        pixels[index] = premultiply(color);
    }
    bitmap._width = width;
    bitmap._height = height;
    return bitmap;
}

void Bitmap::dispose() {
    *this = Bitmap();
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return 0;
    }
    const std::uint32_t index = indexOf(x, y);
    // Premultiplying leaves alpha alone, so the stored word tells whether an exact colour can
    // exist, and the search is spared for the others.
    if (isTranslucent(_pixels[index])) {
        const auto exact = std::ranges::lower_bound(_translucent, index, {}, &ExactColor::index);
        if (exact != _translucent.end() && exact->index == index) {
            return exact->argb;
        }
    }
    return unpremultiply(_pixels[index]);
}

int Bitmap::alphaAt(int x, int y) const {
    return contains(x, y) ? static_cast<int>(alphaOf(_pixels[indexOf(x, y)])) : 0;
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (!contains(x, y)) {
        return;
    }
    const std::uint32_t index = indexOf(x, y);
    _pixels[index] = premultiply(argb);

    // The list holds at most one entry per index. `erase` returns the position after the removed
    // entry, which is where a new one for the same index belongs, so the order that the binary
    // searches rely on holds.
    auto place = std::ranges::lower_bound(_translucent, index, {}, &ExactColor::index);
    if (place != _translucent.end() && place->index == index) {
        place = _translucent.erase(place);
    }
    if (isTranslucent(argb)) {
        _translucent.insert(place, {index, argb});
    }
}

void Bitmap::fillRect(const IntRect& area, std::uint32_t argb) {
    const IntRect inside = clipped(area, rect());
    // An area wholly outside must not reach `editPremultiplied`, which would drop the exact
    // colours for nothing.
    if (!inside.empty()) {
        // pixman counts this stride in 32-bit words, hence the plain `_width`.
        pixman_fill(editPremultiplied().data(), _width, 32, inside.x, inside.y, inside.width, inside.height,
                    premultiply(argb));
    }
}

void Bitmap::copyPixels(const Bitmap& source, const IntRect& area, int x, int y) {
    transfer(Transfer::REPLACE, source, area, x, y);
}

void Bitmap::blendPixels(const Bitmap& source, const IntRect& area, int x, int y) {
    transfer(Transfer::BLEND, source, area, x, y);
}

void Bitmap::transfer(Transfer how, const Bitmap& source, const IntRect& area, int x, int y) {
    // Source and destination may overlap within one bitmap, so the pixels are read from a copy.
    if (&source == this) {
        transfer(how, Bitmap(source), area, x, y);
        return;
    }
    // Worked out in 64 bits, since the difference of two ints may not fit an int. A shift of
    // `MAX_SIDE` or more moves every source pixel past any destination, so what remains fits an
    // int again.
    const long long shiftX = 0LL + x - area.x;
    const long long shiftY = 0LL + y - area.y;
    if (std::abs(shiftX) >= MAX_SIDE || std::abs(shiftY) >= MAX_SIDE) {
        return;
    }
    const int dx = static_cast<int>(shiftX);
    const int dy = static_cast<int>(shiftY);
    // The destination's rectangle, moved into source coordinates, cuts off what would land
    // outside. Copying {0, 0, 10, 10} to x = -3 makes dx -3, so columns 3 to 9 are read and land
    // from column 0.
    const IntRect from = clipped(area, source.rect()).intersection({-dx, -dy, width(), height()});
    if (from.empty()) {
        return;
    }
    // Comes after the early returns, so a transfer that draws nothing keeps the exact colours.
    _translucent.clear();
    pixman_image_composite32(how == Transfer::BLEND ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, wrap(source).get(), nullptr,
                             wrap(*this).get(), from.x, from.y, 0, 0, from.x + dx, from.y + dy, from.width,
                             from.height);
}

// Parts of `area` outside this bitmap stay transparent. A size that the constructor refuses gives
// the empty bitmap, into which the copy writes nothing.
Bitmap Bitmap::cropped(const IntRect& area) const {
    Bitmap result(area.width, area.height);
    result.copyPixels(*this, area, 0, 0);
    return result;
}

Bitmap Bitmap::mirrored() const {
    Pixels colors = toStraight();
    // A moved-from bitmap may still have its `_width`, but with no pixels the loop doesn't run and
    // `fromStraight` returns the empty bitmap.
    for (auto row = colors.begin(); row != colors.end(); row += _width) {
        std::reverse(row, row + _width);
    }
    return fromStraight(_width, _height, std::move(colors));
}

Bitmap Bitmap::recolored(const ColorMap& colors) const {
    Pixels pixels = toStraight();
    // Drawings are mostly runs of one colour, so the last answer usually serves again.
    std::uint32_t lastSource = 0;
    // The starting pair maps 0 to 0 without a lookup. Should a later 0 be given a colour, its
    // alpha is still 0 and `fromStraight` makes it 0 again.
    std::uint32_t lastResult = 0;
    for (std::uint32_t& color : pixels) {
        if (color != lastSource) {
            lastSource = color;
            const auto found = colors.find(color & RGB_MASK);
            // Only the RGB is looked up and replaced: with 0xFF0000 mapped to 0x00FF00, 0x80FF0000
            // becomes 0x8000FF00.
            lastResult = found == colors.end() ? color : (color & ~RGB_MASK) | (found->second & RGB_MASK);
        }
        color = lastResult;
    }
    return fromStraight(_width, _height, std::move(pixels));
}

IntRect Bitmap::opaqueBounds(const IntRect& area, int minAlpha) const {
    const IntRect inside = clipped(area, rect());
    // Alpha is the top byte, so whole pixels compare as their alphas do.
    const std::uint32_t threshold = static_cast<std::uint32_t>(std::clamp(minAlpha, 0, 255)) << 24;
    int left = inside.right();
    int right = inside.x;
    int top = -1;
    int bottom = -1;
    for (int y = inside.y; y < inside.bottom(); ++y) {
        const std::uint32_t* row = &_pixels[indexOf(0, y)];
        int first = inside.x;
        int end = inside.right();
        while (first < end && row[first] < threshold) {
            ++first;
        }
        if (first == end) {
            continue;
        }
        // Stops at the right edge found so far, since a shorter row can't narrow the result. With
        // `right` at 40 and this row's last match in column 25, `end` stays at 40.
        while (end > right && row[end - 1] < threshold) {
            --end;
        }
        left = std::min(left, first);
        right = end;
        top = top < 0 ? y : top;
        bottom = y + 1;
    }
    return top < 0 ? IntRect{} : IntRect{left, top, right - left, bottom - top};
}

bool Bitmap::operator==(const Bitmap& other) const {
    // Exact colours don't count: 0x01640000 and 0x01000000 are both stored as 0x01000000 and
    // compare equal.
    return rect() == other.rect() && _pixels == other._pixels;
}

Bitmap::Pixels Bitmap::toStraight() const {
    Pixels colors = _pixels;
    for (std::uint32_t& color : colors) {
        color = unpremultiply(color);
    }
    for (const ExactColor& exact : _translucent) {
        colors[exact.index] = exact.argb;
    }
    return colors;
}

std::span<std::uint32_t> Bitmap::editPremultiplied() {
    // The caller may write anything through the span, after which remembered colours would no
    // longer match the words beneath them.
    _translucent.clear();
    return _pixels;
}

} // namespace vesko
