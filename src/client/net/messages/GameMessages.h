#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct Asset;
struct GameEvent;
struct HighScore;
struct MultiplayerGameScore;
struct MultiplayerGameSession;
struct Quest;
struct SplashPlayer;
struct SplashServerEvent;

/// Mini games, multiplayer games and quests.
namespace ClientEvent {

using wire::Incoming, wire::integer, wire::list, wire::object, wire::record, wire::text, wire::wrappedObject;

inline constexpr Incoming GAME_START_OK{"gm.st.ok", text("id"), text("gn"), text("conversionRate")};
inline constexpr Incoming GAME_START_FAIL{"gm.st.fa"};
inline constexpr Incoming UPDATE_GAME_OK{"gm.up.ok", text("st")};
inline constexpr Incoming GAME_END_OK{"gm.eg.ok", integer("fb")};
inline constexpr Incoming GAME_END_STAR_FACTOR_OK{"gm.egsf.ok", integer("fb"), integer("sf")};
inline constexpr Incoming GET_HIGH_SCORE_LIST_OK{"gm.hs.ls.ok", list<HighScore>("hs")};
inline constexpr Incoming MULTIPLAYER_LOAD_GAME{"mu.gm.ld", record<MultiplayerGameSession>("mpgs")};
inline constexpr Incoming MULTIPLAYER_GAME_LIST_UPDATE{"mu.gm.ls.up", list<MultiplayerGameSession>("mpgs")};
inline constexpr Incoming MULTIPLAYER_TEAM_GAME_LIST_UPDATE{"mu.gm.tm.ls.up", list<MultiplayerGameSession>("mpgs")};
inline constexpr Incoming MULTIPLAYER_START_GAME{"mu.gm.st", text("dt"), record<MultiplayerGameSession>("mpgs")};
inline constexpr Incoming MULTIPLAYER_GAME_START_FAIL{"mu.gm.st.fa"};
inline constexpr Incoming MULTIPLAYER_GAME_JOIN_OK{"mu.gm.jn.ok", text("id")};
inline constexpr Incoming MULTIPLAYER_TEAM_GAME_JOIN_OK{"mu.gm.tm.jn.ok", text("id"), integer("si"), text("usr"),
                                                        text("gen")};
inline constexpr Incoming MULTIPLAYER_GAME_JOIN_SLOT_FULL{"mu.gm.jn.fa"};
inline constexpr Incoming MULTIPLAYER_GAME_ALREADY_RUNNING{"mu.gm.ar"};
inline constexpr Incoming MULTIPLAYER_GAME_END{"mu.gm.en", record<MultiplayerGameSession>("gs"),
                                               list<MultiplayerGameScore>("mpgs")};
inline constexpr Incoming MULTIPLAYER_GAME_USER_LEFT{"mu.gm.us.lv", text("id"), text("uid")};
inline constexpr Incoming MULTIPLAYER_GAME_LEAVE_OK{"mu.gm.lv.ok", text("id")};
inline constexpr Incoming MULTIPLAYER_GAME_LEAVE_FAIL{"mu.gm.lv.fa"};
inline constexpr Incoming MULTIPLAYER_GAME_UPDATE{"mu.gm.up", text("uid"), text("md")};
inline constexpr Incoming SPLASH_GAME_INIT{"gm.mp.sl.in", list<SplashPlayer>("spl")};
inline constexpr Incoming SPLASH_GAME_UPDATE{"gm.mp.sl.ok", text("ui"), record<SplashServerEvent>("sse")};
inline constexpr Incoming SPLASH_GAME_USER_HIT{"gm.mp.sl.ht", text("ui"), text("bi")};
inline constexpr Incoming GAME_EVENT{"gm.ev", text("gr"), record<GameEvent>("gmv")};
inline constexpr Incoming ARTIFACT_FOUND{"art.fn", record<Asset>("ast")};
inline constexpr Incoming QUEST_START_FAIL{"qs.st.fa"};
inline constexpr Incoming QUEST_ALREADY_COMPLETED{"qs.st.ac"};
inline constexpr Incoming END_QUEST_OK{"qs.en.ok", record<Asset>("qmd")};
inline constexpr Incoming GET_QUEST_OK{"qs.gt.ok", record<Quest>("qst")};
inline constexpr Incoming GET_QUEST_LIST_OK{"qs.gt.ls.ok", list<Quest>("qst")};
inline constexpr Incoming GET_USER_QUEST_OK{"qs.us.gt.ok", record<Quest>("qst"), object("map")};
inline constexpr Incoming GET_USER_QUEST_DATA_OK{"qs.gt.dt.ok", wrappedObject("ad")};

inline constexpr const wire::Row* GAME_MESSAGES[] = {
    &GAME_START_OK,
    &GAME_START_FAIL,
    &UPDATE_GAME_OK,
    &GAME_END_OK,
    &GAME_END_STAR_FACTOR_OK,
    &GET_HIGH_SCORE_LIST_OK,
    &MULTIPLAYER_LOAD_GAME,
    &MULTIPLAYER_GAME_LIST_UPDATE,
    &MULTIPLAYER_TEAM_GAME_LIST_UPDATE,
    &MULTIPLAYER_START_GAME,
    &MULTIPLAYER_GAME_START_FAIL,
    &MULTIPLAYER_GAME_JOIN_OK,
    &MULTIPLAYER_TEAM_GAME_JOIN_OK,
    &MULTIPLAYER_GAME_JOIN_SLOT_FULL,
    &MULTIPLAYER_GAME_ALREADY_RUNNING,
    &MULTIPLAYER_GAME_END,
    &MULTIPLAYER_GAME_USER_LEFT,
    &MULTIPLAYER_GAME_LEAVE_OK,
    &MULTIPLAYER_GAME_LEAVE_FAIL,
    &MULTIPLAYER_GAME_UPDATE,
    &SPLASH_GAME_INIT,
    &SPLASH_GAME_UPDATE,
    &SPLASH_GAME_USER_HIT,
    &GAME_EVENT,
    &ARTIFACT_FOUND,
    &QUEST_START_FAIL,
    &QUEST_ALREADY_COMPLETED,
    &END_QUEST_OK,
    &GET_QUEST_OK,
    &GET_QUEST_LIST_OK,
    &GET_USER_QUEST_OK,
    &GET_USER_QUEST_DATA_OK,
};

} // namespace ClientEvent
} // namespace vesko
