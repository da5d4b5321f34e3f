#pragma once

#include "rasteravatarmobile/anim/Motion.h"
#include "rasteravatarmobile/items/RasterAvatarItem.h"

namespace vesko {
class RasterAvatar;
struct User;
} // namespace vesko

namespace vesko::RasterAvatarUtil {

/// The union, with its right and bottom edges cut to whole numbers. An empty rectangle still counts as a point.
Rect expandArea(const Rect& a, const Rect& b);
/// The union of `area` and the item's whole cell at its place.
Rect expandAreaItem(const Rect& area, const RasterAvatarItem& item);

/// The opaque area over all cells of the item's sheet, from a cell's top-left corner; empty without a sheet or a
/// usable cell size. Each name and path is scanned once in the life of the app.
Rect getSafeDrawingArea(const RasterAvatarItem& item);
/// The same for the picture that the shared batch loader holds for the item, moved to the item's place.
Rect getDrawingSprite(const RasterAvatarItem& item);

/// Makes and places the avatar's bitmap so that it holds `itemArea` and the configured padding.
void fitBitmapAround(RasterAvatar& avatar, const Rect& itemArea);
/// The same around the items' whole cells, opaque or not.
void avatarBuild(RasterAvatar& avatar, const RasterAvatarItemList& items);

/// In each palette, a row maps the colour in column 0 to the colour in column t for skin tone t.
void initPalletteBitmap(Bitmap boy, Bitmap girl);
const Bitmap& boySkinTonePallette();
const Bitmap& girlSkinTonePallette();
/// A tone outside the palette turns the matched colours black.
Bitmap applyTone(const Bitmap& sheet, const Bitmap& palette, int tone);

/// The picture that the shared batch loader holds for a path below the revision path; null when it holds none.
Sheet getItemBitmap(std::string_view path);
inline Sheet getNewBitmap(std::string_view path) {
    return getItemBitmap(path);
}
inline Bitmap flipByteArray(const Bitmap& picture) {
    return picture.mirrored();
}

/// A copy of the list without that position.
template <class T>
std::vector<T> removeCell(std::vector<T> list, std::size_t position) {
    if (position < list.size())
        list.erase(list.begin() + position);
    return list;
}

int getEyetype(const User& user);
std::shared_ptr<Asset> makeAsset(int id, std::string_view path, std::string_view name, std::string_view label,
                                 std::string_view gender);
MotionList xmlToArrayMotion(pugi::xml_node element);

} // namespace vesko::RasterAvatarUtil
