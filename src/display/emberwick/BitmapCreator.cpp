/*
 * Draws vector clips, buttons and single objects into bitmaps, each wrapped in a
 * `TextureAtlasItem`. For clips and buttons, one rectangle around all their pictures is worked out
 * first; `drawFramed` then crops each picture to its own bounds and records its place in that
 * rectangle. Single objects go straight to `drawItem`. A bitmap that cannot be made ends the call
 * with an `AtlasError`.
 */
#include "display/emberwick/BitmapCreator.h"

#include "display/emberwick/AtlasError.h"
#include "platform/core/Number.h"

#include <fmt/format.h>

namespace vesko {
namespace {

Rect scaleRect(const Rect& rect, double scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

/// The whole pixels around `bounds` at `scale`; for empty bounds, the one pixel at the corner of `fallback`.
IntRect roundOutRect(const Rect& bounds, double scale, const IntRect& fallback = {}) {
    return bounds.empty() ? IntRect{fallback.x, fallback.y, 1, 1} : enclosingPixels(scaleRect(bounds, scale));
}

std::shared_ptr<TextureAtlasItem> drawItem(std::string name, const vg::DisplayObject& source, const Rect& area,
                                           double scale, vg::Quality quality) {
    auto item = std::make_shared<TextureAtlasItem>();
    item->name = std::move(name);
    // Both sides are at least 1, so an empty bitmap below means that the size was refused.
    item->bitmap = std::make_shared<Bitmap>(std::max(1, ceilToInt(area.width)), std::max(1, ceilToInt(area.height)));
    if (item->bitmap->isEmpty()) {
        throw AtlasError(AtlasError::TOO_LARGE);
    }
    // The area is already in scaled pixels: at scale 2 a left edge of -5 makes `area.x` -10, and
    // -5 * 2 + 10 is pixel 0.
    source.draw(*item->bitmap, {scale, 0, 0, scale, -area.x, -area.y}, quality);
    return item;
}

/// One frame or state of a source whose pictures all fit in `whole`.
std::shared_ptr<TextureAtlasItem> drawFramed(std::string name, const vg::DisplayObject& source, const IntRect& whole,
                                             double scale, vg::Quality quality) {
    const IntRect area = roundOutRect(source.bounds(), scale, whole);
    auto item = drawItem(std::move(name), source, toRect(area), scale, quality);
    // With `whole` at (-10, -5) and `area` at (-4, 0), the frame starts at (-6, -5) as seen from
    // the cropped bitmap, and the origin is (10, 5).
    item->frame = whole.moved(-area.x, -area.y);
    item->origin = {0.0 - whole.x, 0.0 - whole.y};
    return item;
}

} // namespace

AtlasItems BitmapCreator::convertClipToBitmaps(std::string_view name, vg::Clip& clip, double fps, double scale,
                                               vg::Quality quality) {
    const int frameCount = clip.totalFrames();
    Rect allBounds = clip.bounds();
    // This pass only gathers bounds, since no picture can be placed before the rectangle around
    // all of them is known.
    for (int frame = 1; frame <= frameCount; ++frame) {
        clip.gotoAndStop(frame);
        allBounds = allBounds.united(clip.bounds());
    }
    const IntRect whole = roundOutRect(allBounds, scale);
    const std::size_t digits = std::to_string(frameCount).size();

    AtlasItems items;
    for (int frame = 1; frame <= frameCount; ++frame) {
        clip.gotoAndStop(frame);
        auto item = drawFramed(fmt::format("{}_{:0{}}", name, frame, digits), clip, whole, scale, quality);
        item->duration = 1 / fps;
        // A repeat adds its time to the item before: at 60 fps, three equal frames become one item
        // of 0.05 seconds.
        if (!items.empty() && frame != frameCount && *item->bitmap == *items.back()->bitmap) {
            TextureAtlasItem& kept = *items.back();
            if (item->frame == kept.frame) {
                *kept.duration += 1 / fps;
                continue;
            }
            // The same picture in another place needs an item of its own, but can share the
            // pixels.
            item->bitmap = kept.bitmap;
        }
        items.push_back(std::move(item));
    }
    return items;
}

AtlasItems BitmapCreator::convertButtonToBitmaps(std::string_view name, const vg::Button& button, double scale,
                                                 vg::Quality quality) {
    const vg::DisplayObject& upState = *button.upState();
    const vg::DisplayObject& downState = button.downState() ? *button.downState() : upState;
    const Rect bothBounds = upState.boundsThrough(upState.matrix()).united(downState.boundsThrough(downState.matrix()));
    const IntRect whole = roundOutRect(bothBounds, scale);

    const auto up = drawFramed(fmt::format("{}_up", name), upState, whole, scale, quality);
    const auto down = drawFramed(fmt::format("{}_down", name), downState, whole, scale, quality);
    if (*down->bitmap == *up->bitmap) {
        down->bitmap = up->bitmap;
    }
    return {up, down};
}

std::shared_ptr<TextureAtlasItem> BitmapCreator::convertDisplayObjectToBitmap(std::string_view name,
                                                                              const vg::DisplayObject& object,
                                                                              double scale, vg::Quality quality) {
    // Not rounded to whole pixels, unlike the framed pictures: a left edge of -2.25 at scale 1
    // gives an origin of 2.25.
    const Rect area = scaleRect(object.bounds(), scale);
    auto item = drawItem(std::string(name), object, area, scale, quality);
    item->origin = {0.0 - area.x, 0.0 - area.y};
    return item;
}

} // namespace vesko
