#pragma once

#include "rasteravatarmobile/items/IRasterLoadingItem.h"
#include "rasteravatarmobile/items/SheetCell.h"

namespace vesko {

class RasterAvatarLoadingItem final : public IRasterLoadingItem {
public:
    /// Each composition adds one more picture to it.
    const std::shared_ptr<ItemPreviewClip>& preview() const { return _preview; }

    bool isLoaded(const Asset& item) const override;
    void loadItem(const Asset& item) override;
    void start() override;
    /// Composes, crops and sends the event. False, with no event, without a sheet, a description or a cell size.
    bool makePreview();

    /// For an "EYES" item, the eye sheet of its eye type straight below its gender's folder; empty for others.
    static std::string eyeIntercept(const Asset& item);

    /// A preview's cell rule is not a worn item's: here 1 is one pixel, and heights go by tenths as widths do.
    static int partWidthCal(const Bitmap& picture, double partWidth);
    static int partHeightCal(const Bitmap& picture, double partHeight);
    /// Blends one cell of `source`, measured by that rule, onto `target`.
    static void copyPixelFrame(Bitmap& target, const Bitmap& source, int cell, double partWidth, int partHeight,
                               Point at = {});

private:
    bool makePreviewFrom(const Sheet& sheet);
    void compose(Bitmap& target, const Sheet& sheet, const Asset& item) const;

    std::shared_ptr<ItemPreviewClip> _preview = std::make_shared<ItemPreviewClip>();
};

} // namespace vesko
