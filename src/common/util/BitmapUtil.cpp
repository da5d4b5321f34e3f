/*
 * Finds the part of a bitmap that has content, by two different rules, and draws vector objects
 * into bitmaps. One search accepts only pixels of full alpha and leaves the scan to the bitmap
 * itself; the other walks the pixels here, accepts any nonzero value and treats magenta specially.
 * The rest is a small copying workload.
 */
#include "common/util/BitmapUtil.h"

#include "platform/core/Number.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::BitmapUtil {

namespace {

constexpr int FULLY_OPAQUE = 255;
constexpr std::uint32_t RGB_BITS = 0xFFFFFF;
constexpr std::uint32_t MAGENTA = 0xFF00FF;
constexpr int FAR = 10000;
constexpr int TEST_BLOCK_SIDE = 200;
constexpr int TEST_COPIES = 10;

} // namespace

IntRect findOpaqueRegionHit(const Bitmap& bitmap, std::optional<IntRect> region) {
    const IntRect area = region.value_or(bitmap.rect());
    const IntRect found = bitmap.opaqueBounds(area, FULLY_OPAQUE);
    // An empty result is replaced, so that callers still learn where the region began.
    return found.empty() ? IntRect{area.x, area.y, 0, 0} : found;
}

Bitmap findOpaqueRegionHitBimap(const Bitmap& bitmap, std::optional<IntRect> region) {
    return bitmap.cropped(findOpaqueRegionHit(bitmap, region));
}

IntRect findOpaqueRegion(const Bitmap& bitmap, const IntRect& region) {
    // Clipping to the bitmap keeps the pixel reads below within its edges.
    const IntRect area = region.intersection(bitmap.rect());
    // The edges start inside out, so the first pixel found replaces them.
    int left = FAR;
    int top = FAR;
    int right = -FAR;
    int bottom = -FAR;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            const std::uint32_t pixel = bitmap.pixel(x, y);
            if (pixel == 0)
                continue;
            // Magenta still widens the other three edges. With magenta in row 2 and other colours
            // in rows 5 to 8, the top is 5 and the bottom 9, but magenta alone in row 9 would make
            // the bottom 10.
            if ((pixel & RGB_BITS) != MAGENTA)
                top = std::min(top, y);
            left = std::min(left, x);
            // Right and bottom edges lie one past the last pixel, so a single pixel at x = 4 gives
            // 4 to 5 and a width of 1.
            right = std::max(right, x + 1);
            // Rows come in rising order, so the latest one is the lowest and needs no comparison.
            bottom = y + 1;
        }
    }
    return IntRect::fromEdges(left, top, right, bottom);
}

IntRect getOpaqueRegion(const Bitmap& bitmap, int width, int height) {
    return findOpaqueRegion(bitmap,
                            {0, 0, width == -1 ? bitmap.width() : width, height == -1 ? bitmap.height() : height});
}

Bitmap captureAsBitmap(vg::DisplayObject& object) {
    const auto filters = object.filters();
    // The filters come off before the bounds are measured, so that size and drawing both leave
    // them out, and go back on afterwards.
    object.setFilters({});
    const Rect bounds = object.bounds();
    Bitmap bitmap(toInt(bounds.width), toInt(bounds.height));
    // Bounds that begin at (-10, -5) are drawn shifted by (10, 5), which puts their corner at the
    // bitmap's origin.
    object.draw(bitmap, Matrix::translation(-bounds.x, -bounds.y));
    object.setFilters(filters);
    return bitmap;
}

const Bitmap& copyPixels(Bitmap& destination, const Bitmap& source) {
    destination.copyPixels(source, {0, 0, TEST_BLOCK_SIDE, TEST_BLOCK_SIDE}, 0, 0);
    return source;
}

void startBitmapDataTest() {
    const Bitmap source(TEST_BLOCK_SIDE, TEST_BLOCK_SIDE);
    Bitmap destination(TEST_BLOCK_SIDE, TEST_BLOCK_SIDE);
    for (int copy = 0; copy < TEST_COPIES; ++copy)
        copyPixels(destination, source);
}

} // namespace vesko::BitmapUtil
