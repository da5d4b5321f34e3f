#pragma once

#include <string_view>

namespace vesko::GlobalConst {

inline constexpr std::string_view PAGE_REGISTRATION = "PAGE_REGISTRATION";
inline constexpr std::string_view PAGE_BUDDY = "PAGE_BUDDY";

inline constexpr std::string_view ROOM_SHOP = "Uptown";
inline constexpr std::string_view ROOM_DOWNTOWN = "Downtown";
inline constexpr std::string_view ROOM_GAMECENTER = "Zov Ererod Ade";
inline constexpr std::string_view ROOM_UCC = "Beach";

/// Seconds between the player's position reports while a finger stays on the room.
inline constexpr double POS_UPDATE_FREQUNCY = 1;

} // namespace vesko::GlobalConst
