/*
 * Composes a preview of one item from its sheet, crops it to its opaque part and announces it.
 * `start` uses the sheet if the shared loader holds it and otherwise has `loadItem` fetch it; both
 * ways meet in `makePreviewFrom`, which sizes a bitmap to one cell, has `compose` fill it and
 * sends the event. The caller must set `userAsset`, `itemObject` and, for items with independent
 * cells, `drawOrder` before starting.
 */
#include "rasteravatarmobile/items/RasterAvatarLoadingItem.h"

#include "platform/vg/Picture.h"
#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

#include <fmt/core.h>

namespace vesko {
namespace {

using Factory = RasterAvatarItemFactory;

// Where the backdrops' top-left corners go, in pixels of the composed cell before it is cropped.
constexpr Point BOY_MANNEQUIN_AT{15, 16};
constexpr Point GIRL_MANNEQUIN_AT{17, 21};
constexpr Point EYE_BACKGROUND_AT{0, 25};
/// Where the eye type stands in the name of an "EYES" item.
constexpr std::size_t BOY_EYE_DIGIT = 3;
constexpr std::size_t GIRL_EYE_DIGIT = 8;

/// The path of the eye sheet of an "EYES" item's eye type, below its gender's folder and `inside`.
std::string eyeSheetPath(const Asset& item, std::string_view inside) {
    const bool male = isMale(textOf(item.gender));
    const std::string_view name = textOf(item.name);
    // Positions count from 0: a male item named "abc2" gives "/male/EYES/new-eyes-2.png" when
    // `inside` is "/EYES". Capping the position at the name's length makes a short name yield an
    // empty digit, where `substr` would otherwise throw.
    const std::string_view digit = name.substr(std::min(male ? BOY_EYE_DIGIT : GIRL_EYE_DIGIT, name.size()), 1);
    return fmt::format("/{}{}/new-eyes-{}.png", male ? "male" : "female", inside, digit);
}

// The check, the download and the composing all take their path from here, so they agree on which
// sheet they mean.
std::string previewPath(const Asset& item) {
    return item.type == "EYES" ? eyeSheetPath(item, "/EYES") : std::string(textOf(item.pathUrl));
}

int previewCellSide(int pictureSide, double part) {
    if (part == 0)
        return pictureSide;
    // A fraction counts cells in tenths: 0.5 of a side of 300 gives 300 / 5 = 60. Negative parts
    // fall through to 0, which ends the composing early.
    if (part > 0 && part < 1)
        return floorToInt(pictureSide / (part * 10));
    return part >= 1 ? floorToInt(part) : 0;
}

Sheet backdrop(const Sheet& installed, std::string_view path) {
    // Null when neither source has the picture; `compose` then leaves the backdrop out and goes
    // on.
    return installed ? installed : RasterAvatarUtil::getItemBitmap(path);
}

Bitmap croppedToOpaque(const Bitmap& picture) {
    const IntRect opaque = picture.opaqueBounds();
    // A picture with nothing opaque becomes one transparent pixel, so the preview still gets a
    // child.
    return opaque.empty() ? Bitmap(1, 1) : picture.cropped(opaque);
}

} // namespace

bool RasterAvatarLoadingItem::isLoaded(const Asset& item) const {
    return RasterAvatarUtil::getItemBitmap(previewPath(item)) != nullptr;
}

void RasterAvatarLoadingItem::loadItem(const Asset& item) {
    // The download holds the builder, which its caller need not keep.
    ContentServer::fetch(ContentServer::addressOf(previewPath(item)), LoadKind::Picture)
        ->whenDone(this, [self = shared(this)](const LoadItem& sheet) { self->makePreviewFrom(sheet.picture()); });
}

void RasterAvatarLoadingItem::start() {
    // Has to come first, as the lines below dereference the asset. An unwearable one ends here
    // without an event.
    if (!RasterAvatarDataUtil::isWearable(userAsset))
        return;
    if (isLoaded(*userAsset->asset))
        makePreview();
    else
        loadItem(*userAsset->asset);
}

bool RasterAvatarLoadingItem::makePreview() {
    return RasterAvatarDataUtil::isWearable(userAsset) &&
           makePreviewFrom(RasterAvatarUtil::getItemBitmap(previewPath(*userAsset->asset)));
}

bool RasterAvatarLoadingItem::makePreviewFrom(const Sheet& sheet) {
    // Checked again because these public fields may have changed while the sheet was loading.
    if (!sheet || !itemObject || !RasterAvatarDataUtil::isWearable(userAsset))
        return false;
    Bitmap target(partWidthCal(*sheet, itemObject->partWidth), partHeightCal(*sheet, itemObject->partHeight));
    if (target.isEmpty())
        return false;

    compose(target, sheet, *userAsset->asset);
    // The clip gets its picture and records before the event, so a listener finds it complete.
    _preview->addChild(std::make_shared<vg::Picture>(croppedToOpaque(target)));
    _preview->userAsset = userAsset;
    _preview->asset = userAsset->asset;
    dispatchEvent(RasterAvatarLoadingItemEvent::AVATAR_ITEM_LOADED, {_preview});
    return true;
}

void RasterAvatarLoadingItem::compose(Bitmap& target, const Sheet& sheet, const Asset& item) const {
    const auto copy = [&](const Sheet& source, int cell, Point at = {}) {
        if (source)
            copyPixelFrame(target, *source, cell, itemObject->partWidth, toInt(itemObject->partHeight), at);
    };

    // A plain item is just cell 0, over a background if it is an eye item.
    if (itemObject->independent.empty()) {
        if (item.type == "EYES")
            copy(backdrop(Factory::getInstance().EYE_PREVIEW, Factory::EYE_PREVIEW_PATH), 0, EYE_BACKGROUND_AT);
        copy(sheet, 0);
        return;
    }
    // Layers go bottom first, and a piece whose layer is not listed is not drawn. Take a "HAR2"
    // item of group "FRONT" with independent cell 1 at "BACK": the order "BACK", "FACE", "FRONT"
    // draws cell 1, then the mannequin's head, then cell 0, so the head sits between the two parts
    // of the hair.
    for (const std::string& layer : drawOrder) {
        for (const auto& independent : itemObject->independent) {
            if (independent.layer == layer)
                copy(sheet, independent.cell);
        }
        if (itemObject->type == "HAR2" && layer == "FACE") {
            copy(backdrop(Factory::getInstance().HEAD_MANI, Factory::HEAD_MANI_PATH), 0,
                 isMale(textOf(item.gender)) ? BOY_MANNEQUIN_AT : GIRL_MANNEQUIN_AT);
        }
        if (layer == itemObject->group)
            copy(sheet, 0);
    }
}

std::string RasterAvatarLoadingItem::eyeIntercept(const Asset& item) {
    return item.type == "EYES" ? eyeSheetPath(item, "") : "";
}

int RasterAvatarLoadingItem::partWidthCal(const Bitmap& picture, double partWidth) {
    return previewCellSide(picture.width(), partWidth);
}

int RasterAvatarLoadingItem::partHeightCal(const Bitmap& picture, double partHeight) {
    return previewCellSide(picture.height(), partHeight);
}

void RasterAvatarLoadingItem::copyPixelFrame(Bitmap& target, const Bitmap& source, int cell, double partWidth,
                                             int partHeight, Point at) {
    // The cell is measured on `source` itself, so with a fractional width a backdrop is divided by
    // its own size and not by the item sheet's.
    const Rect area =
        cellOfSheet(cell, partWidthCal(source, partWidth), partHeightCal(source, partHeight), source.width());
    target.blendPixels(source, toPixels(area), toInt(at.x), toInt(at.y));
}

} // namespace vesko
