#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Mini games, multiplayer games and quests.
namespace ClientRequest {

using wire::Outgoing, wire::content, wire::integer, wire::object, wire::text;

inline constexpr Outgoing START_GAME{"gm.st", text("gm")};
inline constexpr Outgoing UPDATE_GAME{"gm.up", integer("gl"), integer("gs"), text("gi")};
inline constexpr Outgoing END_GAME{"gm.eg", integer("gl"), integer("gs"), text("gi")};
inline constexpr Outgoing GET_HIGH_SCORE_LIST{"gm.hs.ls", text("gm")};
inline constexpr Outgoing MULTIPLAYER_CREATE_GAME{"mu.gm.cr", text("gm"), text("gi")};
inline constexpr Outgoing MULTIPLAYER_JOIN_GAME_ROOM{"mu.gr.jn", text("gm")};
inline constexpr Outgoing MULTIPLAYER_LEAVE_GAME_ROOM{"mu.gr.lv", text("gm")};
inline constexpr Outgoing MULTIPLAYER_JOIN_GAME{"mu.gm.jn", text("gm"), text("gi")};
inline constexpr Outgoing MULTIPLAYER_JOIN_TEAM_GAME{"mu.gm.jn.tm", text("gm"), text("gi"), integer("in1")};
inline constexpr Outgoing MULTIPLAYER_START_GAME{"mu.gm.st"};
inline constexpr Outgoing MULTIPLAYER_LEAVE_GAME{"mu.gm.lv"};
inline constexpr Outgoing MULTIPLAYER_GAME_CLEAN_UP{"mu.gm.cln"};
inline constexpr Outgoing MULTIPLAYER_UPDATE_GAME{"mu.gm.up", text("gi"), text("ne1")};
inline constexpr Outgoing MULTIPLAYER_END_GAME{"mu.gm.eg", text("ad1")};
inline constexpr Outgoing SPLASH_GAME{"gm.mp.sl", content()};
inline constexpr Outgoing START_QUEST{"qs.st", text("ne1")};
inline constexpr Outgoing END_QUEST{"qs.en", text("ne1")};
inline constexpr Outgoing REMOVE_QUEST{"qs.rm", text("ne1")};
inline constexpr Outgoing GET_QUEST{"qs.gt"};
inline constexpr Outgoing GET_QUEST_LIST{"qs.gt.ls"};
inline constexpr Outgoing GET_USER_QUEST{"qs.us.gt"};
inline constexpr Outgoing GET_USER_QUEST_DATA{"qs.gt.dt", text("ne1")};
inline constexpr Outgoing SAVE_USER_QUEST_DATA{"qs.us.sv.dt", text("ne1"), object("xn1")};
inline constexpr Outgoing RAR_AVEZI_VUR{"tp.mdl.ev"};
inline constexpr Outgoing RUN_MOVIE{"mv.rn"};

} // namespace ClientRequest
} // namespace vesko
