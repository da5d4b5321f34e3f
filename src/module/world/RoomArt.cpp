/*
 * Chooses a room's art by name: the game centre and the shop by exact match, fashion shows by a
 * test that covers several names, and nothing otherwise.
 */
#include "module/world/RoomArt.h"

#include "common/GlobalConst.h"
#include "common/util/Util.h"

namespace vesko {

std::optional<RoomArt> RoomArt::of(std::string_view roomName) {
    if (roomName == GlobalConst::ROOM_GAMECENTER)
        return RoomArt{"RoomGame", "RoomGameBg"};
    if (roomName == GlobalConst::ROOM_SHOP)
        return RoomArt{"RoomShop", "RoomShopBg"};
    if (Util::isFashionShow(roomName))
        return RoomArt{"RoomFss", "RoomFssBg"};
    return std::nullopt;
}

} // namespace vesko
