/*
 * Adds glows, drop shadows and recoloured pixels to a bitmap in place. A glow and a shadow share
 * one path: the alpha of the drawing is blurred by box averages, coloured through a table, and the
 * drawing is then blended over it. A shadow differs just in the offset that its halo gets. The
 * halo has no room beyond the bitmap, so a caller asks for the reach first and leaves that margin.
 */
#include "platform/vg/Filter.h"

#include "platform/core/Number.h"

namespace vesko::vg {
namespace {

constexpr int MAX_RADIUS = 127;
constexpr int MAX_PASSES = 15;

// The window spans the radius on both sides of a pixel: a blur of 6 gives radius 3 and averages 7
// pixels, and a blur below 2 changes nothing.
int radiusOf(double blur) {
    return std::clamp(floorToInt(blur / 2), 0, MAX_RADIUS);
}

int passesOf(const GlowFilter& glow) {
    return std::clamp(glow.quality, 0, MAX_PASSES);
}

// Clamping comes before the cast, since a negative value would wrap to a huge unsigned one and
// spill into the other channels.
std::uint32_t toChannel(double value) {
    return static_cast<std::uint32_t>(std::clamp(roundToInt(value), 0, 255));
}

/// Averages each row over a window and writes it as a column, so that two calls blur both ways.
std::vector<std::uint8_t> blurAndTranspose(const std::vector<std::uint8_t>& values, int width, int height, int radius) {
    std::vector<std::uint8_t> result(values.size());
    std::uint8_t* columns = result.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = values.data() + y * width;
        int sum = 0;
        // The sum slides along the row instead of being added up anew for each pixel. Starting at
        // -radius fills it before the first result at x = 0. Pixels outside the row count as 0 but
        // stay in the divisor, so coverage fades towards the edges.
        for (int x = -radius; x < width; ++x) {
            sum += x + radius < width ? row[x + radius] : 0;
            if (x >= 0) {
                columns[x * height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
            sum -= x - radius >= 0 ? row[x - radius] : 0;
        }
    }
    return result;
}

void putGlowBehind(const GlowFilter& glow, Bitmap& pixels, int dx, int dy) {
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<std::uint8_t> coverage(pixels.premultiplied().size());
    std::ranges::transform(pixels.premultiplied(), coverage.begin(), [](std::uint32_t argb) { return argb >> 24; });
    for (int pass = 0; pass < passesOf(glow); ++pass) {
        coverage = blurAndTranspose(coverage, width, height, radiusOf(glow.blurX));
        // The first call left the image on its side, so width and height change places here, and
        // this call turns it upright again.
        coverage = blurAndTranspose(coverage, height, width, radiusOf(glow.blurY));
    }

    Bitmap shades(256, 1);
    for (int level = 0; level < shades.width(); ++level) {
        // Strength is capped at full coverage before alpha is applied: with strength 2, level 100
        // becomes 200 and level 128 already 255.
        const std::uint32_t alpha = toChannel(std::min(255.0, level * glow.strength) * glow.alpha);
        shades.setPixel(level, 0, alpha << 24 | (glow.color & 0xFFFFFF));
    }
    const std::uint32_t* shadeOf = shades.premultiplied().data();
    Bitmap halo(width, height);
    std::ranges::transform(coverage, halo.editPremultiplied().begin(), [shadeOf](int level) { return shadeOf[level]; });

    // The window moves against the offset: with dx 3 it starts at -3, so halo column 0 lands in
    // column 3.
    Bitmap result = halo.cropped(halo.rect().moved(-dx, -dy));
    result.blendPixels(pixels, pixels.rect(), 0, 0);
    pixels = std::move(result);
}

void transformColors(const ColorMatrixFilter& filter, Bitmap& pixels) {
    constexpr int SHIFTS[] = {16, 8, 0, 24};
    Bitmap::Pixels colors = pixels.toStraight();
    for (std::uint32_t& color : colors) {
        std::uint32_t result = 0;
        // A pixel that is 0 stays 0, so offsets in the matrix do not fill the empty area around a
        // drawing.
        for (int row = 0; row < 4 && color != 0; ++row) {
            double value = filter.matrix[row * 5 + 4];
            for (int column = 0; column < 4; ++column) {
                value += filter.matrix[row * 5 + column] * ((color >> SHIFTS[column]) & 0xFF);
            }
            result |= toChannel(value) << SHIFTS[row];
        }
        color = result;
    }
    pixels = Bitmap::fromStraight(pixels.width(), pixels.height(), std::move(colors));
}

} // namespace

int reachOf(const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        // Each pass spreads coverage by one more radius: blur 6 at quality 2 reaches 3 * 2 = 6
        // pixels. The larger blur stands for both directions.
        return radiusOf(std::max(glow->blurX, glow->blurY)) * passesOf(*glow);
    }
    if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        return reachOf(shadow->shade) + ceilToInt(std::abs(shadow->distance));
    }
    return 0;
}

void applyFilter(const Filter& filter, Bitmap& pixels) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        putGlowBehind(*glow, pixels, 0, 0);
    } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        // A distance of 4 at 45 degrees gives about 2.83 both ways, rounded to 3 and 3.
        const Point offset = Matrix::rotation(toRadians(shadow->angle)).apply({shadow->distance, 0});
        putGlowBehind(shadow->shade, pixels, roundToInt(offset.x), roundToInt(offset.y));
    } else {
        transformColors(std::get<ColorMatrixFilter>(filter), pixels);
    }
}

} // namespace vesko::vg
