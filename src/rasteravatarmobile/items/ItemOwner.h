#pragma once

#include "rasteravatarmobile/items/SheetCell.h"

#include <string_view>

namespace vesko {

/// What a container and its items need of the avatar that wears them.
class ItemOwner {
public:
    /// The picture that stands in for the sheet of the item of that name; null for none.
    virtual Sheet getSwapBitmapByName(std::string_view name) const = 0;
    virtual void allLoadedFirstRender() = 0;

protected:
    ~ItemOwner() = default;
};

} // namespace vesko
