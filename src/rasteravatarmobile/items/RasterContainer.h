#pragma once

#include "rasteravatarmobile/items/ItemOwner.h"
#include "rasteravatarmobile/items/RasterAvatarItem.h"

namespace vesko {

struct RasterMotionDLayer;

/// An avatar's items, at most one of each type, and the compositor that draws them layer by layer.
class RasterContainer final : public Object {
public:
    /// Takes a copy of the configuration's draw order.
    RasterContainer();

    /// The owner keeps the container, and takes itself off before it lets the container go.
    ItemOwner* parent() const { return _parent; }
    void setParent(ItemOwner* owner) { _parent = owner; }
    Sheet replacementFor(std::string_view itemName) const;
    void parentLoadIdDone() const;

    const RasterAvatarItemList& childComponentList() const { return _items; }
    /// Null when no item of exactly that type is worn.
    RasterAvatarItem* itemOfType(std::string_view type) const;
    /// Takes the place of an item of the same type. The item's former container goes on listing it.
    void addChild(const std::shared_ptr<RasterAvatarItem>& item);
    /// Blanks, for good, the layers that the items' erase lists name.
    void setEraseTypes();

    /// Moves an item type, or every member of a draw group, to a cell and an offset. Without a cell number the item
    /// goes to cell 0; an empty one (`std::nullopt`) leaves it on its cell. Absent offsets stay as they are.
    void setFrame(std::string_view name, std::optional<int> cell = 0, std::optional<int> x = {},
                  std::optional<int> y = {});
    void setBounds(const RasterMotionDLayer& layer);

    /// Writing these moves every item by the difference.
    int x() const { return _x; }
    int y() const { return _y; }
    void setX(int x);
    void setY(int y);

    /// The copies that make up the picture, bottom first. Equal lists give equal pictures.
    std::vector<CellCopy> copies(const PlacedBitmap& target, int offset) const;
    /// Draws them over what `target` holds.
    void blit(PlacedBitmap& target, int offset) const;

    /// The container draws nothing afterwards. The items keep their sheets.
    void destroy();

private:
    /// One item at one layer: its current cell, or one of its independent cells.
    struct Step {
        std::size_t item;
        std::optional<int> independentCell;
    };

    void planSteps();
    void setItemFrame(std::string_view type, std::optional<int> cell, std::optional<int> x, std::optional<int> y);

    ItemOwner* _parent = nullptr;
    RasterAvatarItemList _items;
    /// Without the erased layers.
    std::vector<std::string> _drawOrder;
    std::vector<Step> _steps;
    int _x = 0;
    int _y = 0;
};

} // namespace vesko
