/*
 * Works out how much room an avatar's items need and sizes its bitmap to suit, and also recolours
 * sheets by skin tone and finds downloaded pictures. Areas are measured from a cell's top-left
 * corner over all cells of a sheet, so that one area suits every pose. The measured areas and the
 * two palettes live in app-wide instances; the palettes have to be set before they are read.
 */
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

#include "client/entity/User.h"
#include "platform/core/Services.h"
#include "rasteravatarmobile/avatar/RasterAvatar.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/util/ContentServer.h"

#include <map>

namespace vesko::RasterAvatarUtil {
namespace {

constexpr std::uint32_t RGB_MASK = 0xFFFFFF;
constexpr int COSTUME_MARGIN = 3;
constexpr std::string_view COSTUME_WITHOUT_MARGIN = "boy-cos-broccoli-05-2010";

struct Palettes {
    Bitmap boy;
    Bitmap girl;
};

struct SafeAreas {
    /// By name and path: an eye decoration has one name, but a picture for each eye type.
    std::map<std::pair<std::string, std::string>, Rect> itemSafeAreaList;
};

// Guards the divisions by cell size in the scan below; its callers check this first.
bool isUsableCell(const Rect& cell) {
    return cell.width >= 1 && cell.height >= 1;
}

Rect opaqueAreaOfCells(const Bitmap& sheet, const Rect& cellSize) {
    // Only whole cells are scanned: a sheet 210 wide with cells 50 wide has 4 columns, and the
    // last 10 pixels are left out.
    const int columns = floorToInt(sheet.width() / cellSize.width);
    const int rows = floorToInt(sheet.height() / cellSize.height);

    std::optional<Rect> area;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const IntRect cell =
                toPixels({column * cellSize.width, row * cellSize.height, cellSize.width, cellSize.height});
            const IntRect opaque = sheet.opaqueBounds(cell);
            // The cell's corner is subtracted, so opaque pixels from x 110 in a cell that starts
            // at 100 count as x 10. A fully transparent cell gives an empty rectangle at 0, 0,
            // which still draws the union to that corner.
            const Rect inCell =
                opaque.empty() ? Rect{} : toRect({opaque.x - cell.x, opaque.y - cell.y, opaque.width, opaque.height});
            area = area ? expandArea(*area, inCell) : inCell;
        }
    }
    return area.value_or(Rect{});
}

} // namespace

Rect expandArea(const Rect& a, const Rect& b) {
    return Rect::fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), toInt(std::max(a.right(), b.right())),
                           toInt(std::max(a.bottom(), b.bottom())));
}

Rect expandAreaItem(const Rect& area, const RasterAvatarItem& item) {
    // Only the size of the bounds is used, since their x and y tell where the cell lies in the
    // sheet, not where the item stands.
    return expandArea(area, Rect{0, 0, item.bounds().width, item.bounds().height}.moved(item.x(), item.y()));
}

Rect getSafeDrawingArea(const RasterAvatarItem& item) {
    // Not remembered: the next wearer's download may well succeed.
    if (!item.bitmap() || !isUsableCell(item.bounds()))
        return {};

    // The cell size is not part of the key: whichever item comes first with this name and path
    // settles the area for all later ones.
    const auto [place, isNew] = instance<SafeAreas>().itemSafeAreaList.try_emplace({item.name(), item.pathUrl()});
    if (isNew) {
        const int margin = item.type() == "COST" && item.name() != COSTUME_WITHOUT_MARGIN ? COSTUME_MARGIN : 0;
        place->second = opaqueAreaOfCells(*item.bitmap(), item.bounds()).inflated(margin, margin);
    }
    return place->second;
}

Rect getDrawingSprite(const RasterAvatarItem& item) {
    const Sheet sheet = getItemBitmap(item.pathUrl());
    // Scanned anew at each call and without the costume margin, unlike the remembered area above.
    const Rect area = sheet && isUsableCell(item.bounds()) ? opaqueAreaOfCells(*sheet, item.bounds()) : Rect{};
    return area.moved(item.x(), item.y());
}

void fitBitmapAround(RasterAvatar& avatar, const Rect& itemArea) {
    const BitmapPadding& padding = RasterAvatarConfiguration::i().getBitmapPadding();
    // The left padding shifts the area and also widens it, so the right side keeps its own: x 0
    // and width 100 with 10 on either side become x -10 and width 120.
    const Rect area{itemArea.x - padding.left, itemArea.y + padding.top - 2 * RasterAvatarConfiguration::BODY_BOARD_GAP,
                    itemArea.width + padding.left + padding.right, itemArea.height + padding.top + padding.bottom};
    avatar.booting(area.width, area.height);
    avatar.locateAt(toInt(area.x), toInt(area.y));
    avatar.setSafeArea(area);
}

void avatarBuild(RasterAvatar& avatar, const RasterAvatarItemList& items) {
    // Starting from an empty rectangle keeps the origin in the union: a single 50 by 60 cell at
    // 20, 30 gives an area from 0, 0 to 70, 90.
    Rect area;
    for (const auto& item : items)
        area = expandAreaItem(area, *item);
    fitBitmapAround(avatar, area);
}

void initPalletteBitmap(Bitmap boy, Bitmap girl) {
    instance<Palettes>() = {std::move(boy), std::move(girl)};
}

const Bitmap& boySkinTonePallette() {
    return instance<Palettes>().boy;
}

const Bitmap& girlSkinTonePallette() {
    return instance<Palettes>().girl;
}

Bitmap applyTone(const Bitmap& sheet, const Bitmap& palette, int tone) {
    Bitmap::ColorMap colors;
    // The mask drops the top byte on both sides, so colours are matched by their low 24 bits. If a
    // colour stands in column 0 twice, the lower row wins.
    for (int row = 0; row < palette.height(); ++row)
        colors[palette.pixel(0, row) & RGB_MASK] = palette.pixel(tone, row) & RGB_MASK;
    return sheet.recolored(colors);
}

Sheet getItemBitmap(std::string_view path) {
    // The full address text serves as the id, so this finds files that were queued without an id
    // of their own.
    return ContentServer::heldPicture(ContentServer::addressOf(path).text());
}

int getEyetype(const User& user) {
    return user.avatar ? user.avatar->eyeType : 0;
}

std::shared_ptr<Asset> makeAsset(int id, std::string_view path, std::string_view name, std::string_view /*label*/,
                                 std::string_view gender) {
    auto asset = std::make_shared<Asset>();
    asset->id = id;
    asset->pathUrl = path;
    asset->name = name;
    asset->gender = gender;
    return asset;
}

MotionList xmlToArrayMotion(pugi::xml_node element) {
    return readMotions(element);
}

} // namespace vesko::RasterAvatarUtil
