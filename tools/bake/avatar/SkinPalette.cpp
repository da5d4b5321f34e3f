/*
 * Builds the table of skin shades for the tones and moves the skin pixels of a sheet onto the
 * shades of the first tone. Both go by the same ramp, so the colour of a snapped pixel matches a
 * palette entry exactly.
 */
#include "bake/avatar/SkinPalette.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vesko::bake::avatar {

namespace {

constexpr std::uint32_t ALPHA = 0xFF000000;
/// Between the lightest and the darkest tone, pure skin differs by 300 or more.
constexpr int LARGELY_SKIN = 110;

constexpr int ROWS = 6;

std::uint32_t between(std::uint32_t a, std::uint32_t b) {
    // Each channel is halved before the sum, and the mask drops the bit that slips in from its
    // neighbour, so no carry crosses over. Two odd values lose one: 5 and 7 give 2 + 3 = 5.
    return (a >> 1 & 0x7F7F7F) + (b >> 1 & 0x7F7F7F);
}

std::array<std::uint32_t, ROWS> ramp(const Shades& tone) {
    const std::uint32_t middle = between(tone.dark, tone.line);
    // For a channel that is 200 in `dark` and 100 in `line`, the last five rows are 200, 175, 150,
    // 125 and 100.
    return {tone.fill, tone.dark, between(tone.dark, middle), middle, between(middle, tone.line), tone.line};
}

int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    }
    return sum;
}

} // namespace

Bitmap skinPalette(const std::vector<Shades>& tones) {
    Bitmap palette(static_cast<int>(tones.size()), ROWS);
    for (int tone = 0; tone < palette.width(); ++tone) {
        for (int row = 0; row < ROWS; ++row) {
            palette.setPixel(tone, row, ALPHA | ramp(tones[tone])[row]);
        }
    }
    return palette;
}

Bitmap snapSkinToPalette(const Bitmap& inFirstTone, const Bitmap& inLastTone, const std::vector<Shades>& tones) {
    // The first sheet must be in the first of `tones`, and the second must be as large, since
    // pixels are compared by index.
    const auto shades = ramp(tones.front());
    const Bitmap::Pixels other = inLastTone.toStraight();
    Bitmap::Pixels pixels = inFirstTone.toStraight();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t pixel = pixels[i];
        if (pixel != other[i] && distance(pixel, other[i]) >= LARGELY_SKIN) {
            const auto farness = [pixel](std::uint32_t shade) { return distance(pixel, shade); };
            // The alpha stays, so a smoothed edge keeps its softness.
            pixels[i] = (pixel & ALPHA) | std::ranges::min(shades, {}, farness);
        }
    }
    return Bitmap::fromStraight(inFirstTone.width(), inFirstTone.height(), std::move(pixels));
}

} // namespace vesko::bake::avatar
