#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// What the show client asks. Every tag begins "fs.", as its answers do.
namespace FashionShowRequest {

using wire::Outgoing, wire::integer, wire::text;

inline constexpr Outgoing FASHION_SHOW_POSE_MADE{"fs.gv.ps", integer("in1")};
inline constexpr Outgoing FASHION_SHOW_GIVE_STYLE_POINT{"fs.gv.sp", text("ne1")};
inline constexpr Outgoing FASHION_SHOW_EVENT{"fs.evt"};
inline constexpr Outgoing FASHION_SHOW_GET_WINNER_CANDIDATE_LIST{"fs.gt.wn.cl"};
inline constexpr Outgoing FASHION_SHOW_SELECT_WINNER_CANDIDATE{"fs.sl.wc", text("ne1")};
inline constexpr Outgoing GET_CURRENT_FASHION_SHOW_PARTY{"fs.gt.prt", text("rn")};
inline constexpr Outgoing THEME_SELECTION{"fs.thm.sl", text("ne1")};
inline constexpr Outgoing THEME_SELECTION_BY_ID{"fs.thm.sl.id", integer("in1")};
inline constexpr Outgoing START_FASHION_SHOW{"fs.st"};
inline constexpr Outgoing FASHION_SHOW_CHECK_MY_LEVEL{"fs.chk.mylvl"};
inline constexpr Outgoing FASHION_SHOW_UPDATE_MY_LEVEL{"fs.upt.mylvl", text("ne1")};

} // namespace FashionShowRequest
} // namespace vesko
