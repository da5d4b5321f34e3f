#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/core/Number.h"

#include <memory>

namespace vesko {

/// A sprite sheet: every pose of an item in one picture. Sheets are shared and never changed.
using Sheet = std::shared_ptr<const Bitmap>;

/// The cells run from left to right as one strip that wraps at the sheet's width.
inline Rect cellOfSheet(int number, double cellWidth, double cellHeight, int sheetWidth) {
    if (sheetWidth <= 0)
        return {0, 0, cellWidth, cellHeight};
    const double along = number * cellWidth;
    return {std::floor(std::fmod(along, sheetWidth)), std::floor(along / sheetWidth) * cellHeight, cellWidth,
            cellHeight};
}

inline IntRect toPixels(const Rect& area) {
    return {toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
}

/// One step of a composite: a rectangle of a sheet, laid over the target at (x, y).
struct CellCopy {
    Sheet source;
    IntRect area;
    int x = 0;
    int y = 0;

    /// Without a source there is nothing to draw.
    void blendOnto(Bitmap& target) const {
        if (source)
            target.blendPixels(*source, area, x, y);
    }

    bool operator==(const CellCopy&) const = default;
};

} // namespace vesko
