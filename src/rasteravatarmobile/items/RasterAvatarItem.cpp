/*
 * Brings an item's sprite sheet in, colours it for the wearer where skin shows, and works out
 * which pixels land where in the avatar's bitmap. `loadItem` gets the sheet from the decoder's
 * store or by download; either way it passes through `take` and `withSkinTone` to `wear`, which
 * picks the first cell and sends the event. A failed download takes the same path as a null sheet,
 * so listeners still hear of it. Type, gender and skin tone are read when the sheet arrives and
 * must be set before that. Afterwards `showCell` and `stand` choose a cell, and `copyOf` turns it
 * into a copy for drawing.
 */
#include "rasteravatarmobile/items/RasterAvatarItem.h"

#include "client/entity/Asset.h"
#include "common/EventType.h"
#include "platform/core/Services.h"
#include "platform/net/Http.h"
#include "rasteravatarmobile/RasterAvatarModuleEvent.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/items/RasterContainer.h"
#include "rasteravatarmobile/items/SheetDecoder.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

#include <fmt/core.h>

#include <utility>

namespace vesko {
namespace {

bool showsSkin(std::string_view type) {
    return type == "FULL" || type == "FULT" || type == "FUTB";
}

/// Above 1 it is pixels, 0 is the whole sheet, and anything else divides the sheet into `part * partsPerUnit` cells.
double cellSide(double part, int sheetSide, int partsPerUnit) {
    if (part > 1)
        return part;
    if (part == 0)
        return sheetSide;
    // A width of 0.4 means 4 columns, so a sheet 400 wide gives floor(400 / (0.4 * 10)) = 100. A
    // part that is not a number also gets here, and the check below turns it into 0.
    const double side = std::floor(sheetSide / (part * partsPerUnit));
    return std::isfinite(side) ? side : 0;
}

} // namespace

// `_isDescribed` is declared before `_itemObject`, so the pointer is tested before it is moved
// away. In the other order, no item would count as described.
RasterAvatarItem::RasterAvatarItem(ItemDescriptionPtr itemObject)
    : _isDescribed(itemObject != nullptr),
      _itemObject(itemObject ? std::move(itemObject) : std::make_shared<const ItemDescription>()) {
    setX(_itemObject->xPos);
    setY(_itemObject->yPos);
}

void RasterAvatarItem::setType(std::string_view type) {
    RasterObject::setType(type);
    _toneNeededForTune = showsSkin(type);
}

void RasterAvatarItem::setAsset(std::shared_ptr<Asset> asset) {
    _asset = std::move(asset);
    _status = RasterAvatarModuleEvent::ITEM_INIT;
}

void RasterAvatarItem::loadItem() {
    if (!_isDescribed) {
        // Posted, so that a listener attached just after this call still hears the event.
        eventLoop().post(this, [this] { setBitmap(nullptr); });
        return;
    }
    const Address address = ContentServer::addressOf(pathUrl());
    // Whoever else wears the file, or did lately, left its sheet.
    if (Sheet sheet = instance<SheetDecoder>().held(address.text())) {
        eventLoop().post(this, [this, sheet = std::move(sheet)] { setBitmap(sheet); });
        return;
    }
    http().get(this, address, [this, key = address.text()](Result<std::string> body) {
        if (!body) {
            setBitmap(nullptr);
            return;
        }
        // The key must be the text that `held` is asked for above, or the next wearer would not
        // find this sheet.
        instance<SheetDecoder>().decode(this, key, std::move(*body),
                                        [this](Sheet sheet) { take(std::move(sheet), true); });
    });
}

void RasterAvatarItem::setBitmap(Sheet sheet) {
    take(std::move(sheet), false);
}

void RasterAvatarItem::take(Sheet sheet, bool mayWait) {
    withSkinTone(std::move(sheet), mayWait, [this](Sheet shown) { wear(std::move(shown)); });
}

void RasterAvatarItem::wear(Sheet sheet) {
    Rect firstCell;
    if (sheet) {
        firstCell.width = cellSide(_itemObject->partWidth, sheet->width(), 10);
        firstCell.height = cellSide(_itemObject->partHeight, sheet->height(), 1);
    }
    takeSheet(std::move(sheet), firstCell);
    // Set before the event goes out, so that a listener reading `status` sees the item as loaded.
    _status = RasterAvatarModuleEvent::ITEM_LOADED;
    dispatchEvent(EventType::RASTER_ITEM_LOADED);
}

void RasterAvatarItem::withSkinTone(Sheet sheet, bool mayWait, const std::function<void(Sheet)>& done) {
    // A null sheet leaves the flag alone, as the test stops before the exchange. The first real
    // sheet spends it, and later ones stay as they come until the type is set again.
    if (!sheet || !std::exchange(_toneNeededForTune, false)) {
        done(std::move(sheet));
        return;
    }
    // An unset gender compares unequal to male and so gets the girls' palette.
    const bool male = _gender == Gender::Male;
    // A copy, as a large costume is coloured beside the app's thread.
    Bitmap palette = male ? RasterAvatarUtil::boySkinTonePallette() : RasterAvatarUtil::girlSkinTonePallette();
    // Recolouring a whole costume is slow, and a crowd has only six skin tones.
    const std::string key =
        fmt::format("{} {}{}", ContentServer::addressOf(pathUrl()).text(), male ? 'm' : 'f', _skinTone);
    // The key names all that the colouring depends on: file, palette and tone. The work captures
    // those values and not the item, whose tone may change meanwhile.
    instance<SheetDecoder>().derived(
        this, sheet, key,
        [sheet, palette = std::move(palette), tone = _skinTone] {
            return RasterAvatarUtil::applyTone(*sheet, palette, tone);
        },
        done, mayWait);
}

void RasterAvatarItem::refreshBitmap() {
    if (!_asset || !_asset->pathUrl)
        return;
    // When the loader has nothing, the current sheet stays; passing null on would blank the item.
    if (Sheet sheet = RasterAvatarUtil::getItemBitmap(*_asset->pathUrl))
        setBitmap(std::move(sheet));
}

void RasterAvatarItem::showCell(int number) {
    setBounds(cell(number));
}

void RasterAvatarItem::stand(int row) {
    setBounds({0, row * bounds().height, bounds().width, bounds().height});
    _xpos = 0;
    _ypos = 0;
}

Rect RasterAvatarItem::cell(int number) const {
    const Rect size = currentCell();
    return cellOfSheet(number, size.width, size.height, bitmap() ? bitmap()->width() : 0);
}

CellCopy RasterAvatarItem::copyOfCurrentCell(const PlacedBitmap& target, int offset) const {
    return copyOf(currentCell(), target, offset);
}

CellCopy RasterAvatarItem::copyOfCell(const PlacedBitmap& target, int number, int offset) const {
    return copyOf(cell(number), target, offset);
}

CellCopy RasterAvatarItem::copyOf(const Rect& cell, const PlacedBitmap& target, int offset) const {
    const RasterContainer* container = parent();
    Sheet replacement = container ? container->replacementFor(name()) : nullptr;

    // The feet stand on this line, above the strip kept for the name board.
    const double baseline =
        target.height() - RasterAvatarConfiguration::NAME_BOARD_SHARE_AREA - RasterAvatarConfiguration::BODY_BOARD_GAP;
    // Negating the target's unmirrored `x` gives the column of the feet. With a target at -60, an
    // item at -20 and a safe area starting at 5, the copy lands at 60 - 20 + 5 = 45; mirrored, 60
    // * -1 is -60 again. The safe area's corner counts in both source and destination, so trimming
    // does not shift the picture.
    return {.source = replacement ? std::move(replacement) : bitmap(),
            .area = toPixels(_safeBounds.moved(cell.x, cell.y)),
            .x = toInt(-target.unmirroredX() + x() + _xpos + _safeBounds.x),
            .y = toInt(baseline + y() + _ypos + _safeBounds.y + offset)};
}

void RasterAvatarItem::blit2(PlacedBitmap& target, int offset) const {
    copyOfCurrentCell(target, offset).blendOnto(target.pixels);
}

void RasterAvatarItem::blitFrame(PlacedBitmap& target, int number, int offset) const {
    copyOfCell(target, number, offset).blendOnto(target.pixels);
}

void RasterAvatarItem::destroy() {
    // Without this, a download that ends later would put a sheet back through `wear`.
    cancelPending();
    releaseSheet();
    _asset.reset();
    _userAsset.reset();
}

} // namespace vesko
