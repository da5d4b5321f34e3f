#pragma once

#include <string_view>

namespace vesko {

/// The states of a show, as the server names them in "fs.gm.sts", in the show's record and in the phase of a
/// "fs.ev.rt" tick. A state that the server sends is kept as it comes, whatever it says.
namespace FashionShowState {

inline constexpr std::string_view WAITING_FOR_THEME_SELECTION = "WAITING_FOR_THEME_SELECTION";
/// The host's start button shows, but cannot be pressed yet.
inline constexpr std::string_view WAITING_FOR_MORE_USERS = "WAITING_FOR_MORE_USERS";
inline constexpr std::string_view READY_TO_START = "READY_TO_START";
/// A new round: the host chooses its theme.
inline constexpr std::string_view WAITING_FOR_THEME = "WAITING_FOR_THEME";
inline constexpr std::string_view WAITING_TO_DRESSUP = "WAITING_TO_DRESSUP";
/// Dressing and posing; as a phase, the seconds left of the round.
inline constexpr std::string_view USERS_POSING = "USERS_POSING";
inline constexpr std::string_view WAITING_FOR_JUDGE = "WAITING_FOR_JUDGE";
inline constexpr std::string_view WAITING_FOR_STYLE_POINTS = "WAITING_FOR_STYLE_POINTS";
inline constexpr std::string_view WAITING_FOR_EVERYONE_TO_DRESSUP = "WAITING_FOR_EVERYONE_TO_DRESSUP";
/// As a phase, the seconds until posing starts.
inline constexpr std::string_view DISPLAYING_ALL_USER_THEME_SCORE_LIST = "DISPLAYING_ALL_USER_THEME_SCORE_LIST";
inline constexpr std::string_view SELECTING_ROUND_WINNERS = "SELECTING_ROUND_WINNERS";
inline constexpr std::string_view WAITING_FOR_WINNER = "WAITING_FOR_WINNER";
inline constexpr std::string_view WAITING_FOR_FINAL_WINNER = "WAITING_FOR_FINAL_WINNER";
inline constexpr std::string_view GAME_ENDED = "GAME_ENDED";
/// The final round begins.
inline constexpr std::string_view WAITING_FOR_FINAL_THEME = "WAITING_FOR_FINAL_THEME";

} // namespace FashionShowState
} // namespace vesko
