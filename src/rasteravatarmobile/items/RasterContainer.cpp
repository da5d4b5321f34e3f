/*
 * Keeps an avatar's worn items and turns them into an ordered list of pixel copies. `planSteps`
 * crosses the draw order with the items' layers and stores the result as steps, which `copies`
 * resolves against the items' current cells and `blit` draws. Motion changes only cells and
 * positions, so the steps outlast it; adding an item or erasing layers changes what they rest on
 * and plans them anew.
 */
#include "rasteravatarmobile/items/RasterContainer.h"

#include "rasteravatarmobile/anim/MotionComponents.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

#include <algorithm>

namespace vesko {

RasterContainer::RasterContainer() : _drawOrder(RasterAvatarConfiguration::i().getDefaultOrder()) {}

Sheet RasterContainer::replacementFor(std::string_view itemName) const {
    return _parent ? _parent->getSwapBitmapByName(itemName) : nullptr;
}

void RasterContainer::parentLoadIdDone() const {
    if (_parent)
        _parent->allLoadedFirstRender();
}

RasterAvatarItem* RasterContainer::itemOfType(std::string_view type) const {
    const auto found = std::ranges::find(_items, type, &RasterAvatarItem::type);
    return found == _items.end() ? nullptr : found->get();
}

void RasterContainer::addChild(const std::shared_ptr<RasterAvatarItem>& item) {
    const auto sameType = std::ranges::find(_items, item->type(), &RasterAvatarItem::type);
    if (sameType == _items.end())
        _items.push_back(item);
    else
        *sameType = item;
    item->setParent(this);
    planSteps();
}

// Works on the items present at the time, so call it after they are added. Replacing an item later
// does not bring back the layers it erased.
void RasterContainer::setEraseTypes() {
    for (const auto& item : _items)
        std::erase_if(_drawOrder,
                      [&](const auto& layer) { return !layer.empty() && item->itemObject().erases(layer); });
    planSteps();
}

void RasterContainer::planSteps() {
    _steps.clear();
    for (const std::string& layer : _drawOrder) {
        // Within a layer the items' own cells come first and independent cells go over them. If
        // item 0 lies on "FACE" and item 1 has independent cell 2 there, the steps are item 0's
        // current cell, then cell 2 of item 1.
        for (std::size_t index = 0; index < _items.size(); ++index) {
            if (_items[index]->itemObject().layer == layer)
                _steps.push_back({index, std::nullopt});
        }
        for (std::size_t index = 0; index < _items.size(); ++index) {
            for (const auto& independent : _items[index]->itemObject().independent) {
                if (independent.layer == layer)
                    _steps.push_back({index, independent.cell});
            }
        }
    }
}

void RasterContainer::setFrame(std::string_view name, std::optional<int> cell, std::optional<int> x,
                               std::optional<int> y) {
    // A draw group wins over an item type of the same name.
    const NameList* types = findEntry(RasterAvatarConfiguration::i().tables().drawGroupTypes, name);
    if (!types) {
        setItemFrame(name, cell, x, y);
        return;
    }
    for (const std::string& type : *types)
        setItemFrame(type, cell, x, y);
}

void RasterContainer::setItemFrame(std::string_view type, std::optional<int> cell, std::optional<int> x,
                                   std::optional<int> y) {
    RasterAvatarItem* item = itemOfType(type);
    // A group may list types that the avatar does not wear; those are passed over.
    if (!item)
        return;
    // The item's description translates the motion's cell number into one of its own.
    if (cell)
        item->showCell(item->itemObject().cellFor(*cell));
    if (x)
        item->setXpos(*x);
    if (y)
        item->setYpos(*y);
}

void RasterContainer::setBounds(const RasterMotionDLayer& layer) {
    RasterAvatarItem* item = itemOfType(layer.type);
    if (!item)
        return;
    item->setX(toInt(layer.x));
    item->setY(toInt(layer.y));
    Rect cell = item->bounds();
    // Only the column moves: frame 3 of cells 64 wide starts at 192, and the row stays. Unlike
    // `setFrame`, this replaces the item's position itself and takes the frame number
    // untranslated.
    cell.x = layer.frame * cell.width;
    item->setBounds(cell);
}

void RasterContainer::setX(int x) {
    // With the container at 10 and an item at 4, `setX(15)` puts the item at 4 + 15 - 10 = 9. `_x`
    // must keep its old value until the loop ends.
    for (const auto& item : _items)
        item->setX(item->x() + x - _x);
    _x = x;
}

void RasterContainer::setY(int y) {
    for (const auto& item : _items)
        item->setY(item->y() + y - _y);
    _y = y;
}

std::vector<CellCopy> RasterContainer::copies(const PlacedBitmap& target, int offset) const {
    // An item that is still waiting for its sheet holds back those listed after it, but not their independent cells.
    const auto firstNotReady = std::ranges::find_if_not(_items, &RasterAvatarItem::isReady);
    // If the second of three items is waiting, this is 1: only the first draws its current cell,
    // though the third has its sheet.
    const auto readyCount = static_cast<std::size_t>(firstNotReady - _items.begin());

    std::vector<CellCopy> copies;
    copies.reserve(_steps.size());
    for (const Step& step : _steps) {
        const RasterAvatarItem& item = *_items[step.item];
        if (step.independentCell)
            copies.push_back(item.copyOfCell(target, *step.independentCell, offset));
        else if (step.item < readyCount)
            copies.push_back(item.copyOfCurrentCell(target, offset));
    }
    return copies;
}

void RasterContainer::blit(PlacedBitmap& target, int offset) const {
    for (const CellCopy& copy : copies(target, offset))
        copy.blendOnto(target.pixels);
}

void RasterContainer::destroy() {
    _items.clear();
    _drawOrder.clear();
    // Steps hold indexes into the item list, so they must go when it does.
    _steps.clear();
    _parent = nullptr;
}

} // namespace vesko
