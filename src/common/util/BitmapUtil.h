#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/core/Geometry.h"

#include <optional>

namespace vesko::vg {
class DisplayObject;
}

namespace vesko::BitmapUtil {

/// The smallest rectangle around the fully opaque pixels of the region, or of the whole bitmap. Without any it has
/// no size and lies at the region's corner.
IntRect findOpaqueRegionHit(const Bitmap& bitmap, std::optional<IntRect> region = {});
/// The pixels under that rectangle; the empty bitmap when there are none.
Bitmap findOpaqueRegionHitBimap(const Bitmap& bitmap, std::optional<IntRect> region = {});

/// The bounds of the region's pixels that are not empty, where magenta does not count towards the top edge. Without
/// any the answer is (10000, 10000, -20000, -20000).
IntRect findOpaqueRegion(const Bitmap& bitmap, const IntRect& region);
/// The same from the bitmap's corner; -1 stands for its own width or height.
IntRect getOpaqueRegion(const Bitmap& bitmap, int width = -1, int height = -1);

/// What the object shows within its own bounds, without its filters.
Bitmap captureAsBitmap(vg::DisplayObject& object);

/// A speed test's unit of work: copies the 200 x 200 block at the source's corner, and gives the source back.
const Bitmap& copyPixels(Bitmap& destination, const Bitmap& source);
/// Makes ten such copies, for a profiler to watch.
void startBitmapDataTest();

} // namespace vesko::BitmapUtil
