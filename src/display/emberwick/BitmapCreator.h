#pragma once

#include "display/emberwick/TextureAtlasItem.h"
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"

namespace vesko {

/// Rasterises vector art into atlas items. Something that paints nothing becomes one transparent pixel.
class BitmapCreator {
public:
    /// An item per frame, named NAME_07; a frame that only repeats the one before lengthens that one instead, unless
    /// it is the last. The clip is left stopped on its last frame.
    static AtlasItems convertClipToBitmaps(std::string_view name, vg::Clip& clip, double fps, double scale = 1,
                                           vg::Quality quality = vg::Quality::Best);
    /// NAME_up, then NAME_down.
    static AtlasItems convertButtonToBitmaps(std::string_view name, const vg::Button& button, double scale = 1,
                                             vg::Quality quality = vg::Quality::Best);
    static std::shared_ptr<TextureAtlasItem> convertDisplayObjectToBitmap(std::string_view name,
                                                                          const vg::DisplayObject& object,
                                                                          double scale = 1,
                                                                          vg::Quality quality = vg::Quality::Best);
};

} // namespace vesko
