#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct FashionShowParty;
struct FashionShowScore;
struct FashionShowTotalScore;
struct JudgePoints;
struct Theme;
struct User;

/// What the show client hears. Every tag begins "fs.", and no other family of messages uses that beginning.
namespace FashionShowServerEvent {

using wire::Incoming, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming POSE_SCORE_OK{"fs.ps.ok", integer("pp"), text("fss"), text("pds")};
inline constexpr Incoming STYLE_POINT{"fs.gv.sp.ok", text("fss"), text("pds")};
inline constexpr Incoming DRESSUP_OUT_OF_TIME{"fs.dot"};
/// The player's own score of the round.
inline constexpr Incoming THEME_SCORE{"fs.th.sc", record<FashionShowScore>("fss")};
inline constexpr Incoming END{"fs.mdl.en"};
inline constexpr Incoming UPDATED{"fs.mdl.sc.up"};
inline constexpr Incoming SCORE_EARNED{"fs.mdl.sc.er"};
inline constexpr Incoming USER_SCORE_TALLY{"fs.mdl.sc.tl"};
inline constexpr Incoming MOVE_CAMERA_MAN{"fs.mdl.mv.cm"};
inline constexpr Incoming JUDGE_COMMENT{"fs.mdl.sc.jc"};
inline constexpr Incoming FASHION_SHOW_STATE_CHANGE{"fs.evt.st.ch", text("ste")};
inline constexpr Incoming FASHION_SHOW_STATE_UPDATE{"fs.evt.st.up", text("ste"), integer("tcnt"), integer("ttl")};
inline constexpr Incoming COMPUTER_IS_HOST{"fs.cih", integer("tp")};
/// The models whose looks make the final theme.
inline constexpr Incoming MODEL_BASED_THEME{"fs.mbt", list<User>("ml")};
inline constexpr Incoming NO_MORE_PLAYERS{"fs.nmp", text("rs")};
inline constexpr Incoming SELECTING_WINNERS{"fs.swn", integer("del")};
/// The players who are out of the show from now on.
inline constexpr Incoming TELEPORT_USER_LIST{"fs.tl.ul", list<User>("usr")};
inline constexpr Incoming WINNERS_SELECTED{"fs.wsl", integer("del"), integer("rnd"), list<FashionShowScore>("fss")};
inline constexpr Incoming GAME_OVER{"fs.go", text("re")};
inline constexpr Incoming USER_SCORE_LIST{"fs.ucl", text("uu"), list<FashionShowScore>("fss")};
inline constexpr Incoming DISPLAY_USER_THEME_SCORES{"fs.dut", integer("dl")};
inline constexpr Incoming START_POSING_PHASE{"fs.spp", integer("dl")};
inline constexpr Incoming POSE_NOW{"fs.nw", integer("pc")};
/// Somebody came or went: "oc" players of at most "mx".
inline constexpr Incoming USER_UPDATE{"fs.evt.usr.up", integer("oc"), integer("mx"), record<User>("usr")};
/// A second of a timed phase: the phase's state, the seconds left and the phase's whole count.
inline constexpr Incoming ROUND_TIMER{"fs.ev.rt", text("st"), integer("cnt"), integer("tc")};
inline constexpr Incoming START{"fs.evt.st", list<User>("usr")};
inline constexpr Incoming FINAL_SCORE_LIST_OK{"fs.fs.ls.ok", record<JudgePoints>("jpts"),
                                              list<FashionShowTotalScore>("fss")};
inline constexpr Incoming STATUS{"fs.gm.sts", text("st")};
inline constexpr Incoming FASHION_SHOW_GET_WINNER_CANDIDATE_LIST_OK{"fs.gt.wn.cl.ok", list<User>("usr")};
inline constexpr Incoming FASHION_SHOW_SELECT_WINNER_CANDIDATE_OK{"fs.sl.wc.ok", record<User>("usr")};
inline constexpr Incoming FASHION_SHOW_SELECT_WINNER_CANDIDATE_FAIL{"fs.sl.wc.fa", text("st"), record<User>("usr")};
inline constexpr Incoming GET_CURRENT_FASHION_SHOW_PARTY_OK{"fs.gt.cfs", record<FashionShowParty>("fsp")};
/// The theme that the host has chosen, heard by every player.
inline constexpr Incoming THEME_SELECTED_OK{"fs.thm.sl.ok", record<Theme>("tm")};
inline constexpr Incoming START_FASHION_SHOW_OK{"fs.gt.ok"};
/// "st" is the reason, shown as it stands.
inline constexpr Incoming START_FASHION_SHOW_FAIL{"fs.gt.fa", text("st")};
/// The themes that the host chooses from.
inline constexpr Incoming SELECT_THEME{"fs.evt.thm.sl", list<Theme>("thm")};
inline constexpr Incoming FASHION_SHOW_CHECK_MYLEVEL_OK{"fs.chk.mylvl.ok", integer("lvl")};
inline constexpr Incoming FASHION_SHOW_UPDATE_MYLEVEL_OK{"fs.upt.mylvl.ok"};

inline constexpr const wire::Row* MESSAGES[] = {
    &POSE_SCORE_OK,
    &STYLE_POINT,
    &DRESSUP_OUT_OF_TIME,
    &THEME_SCORE,
    &END,
    &UPDATED,
    &SCORE_EARNED,
    &USER_SCORE_TALLY,
    &MOVE_CAMERA_MAN,
    &JUDGE_COMMENT,
    &FASHION_SHOW_STATE_CHANGE,
    &FASHION_SHOW_STATE_UPDATE,
    &COMPUTER_IS_HOST,
    &MODEL_BASED_THEME,
    &NO_MORE_PLAYERS,
    &SELECTING_WINNERS,
    &TELEPORT_USER_LIST,
    &WINNERS_SELECTED,
    &GAME_OVER,
    &USER_SCORE_LIST,
    &DISPLAY_USER_THEME_SCORES,
    &START_POSING_PHASE,
    &POSE_NOW,
    &USER_UPDATE,
    &ROUND_TIMER,
    &START,
    &FINAL_SCORE_LIST_OK,
    &STATUS,
    &FASHION_SHOW_GET_WINNER_CANDIDATE_LIST_OK,
    &FASHION_SHOW_SELECT_WINNER_CANDIDATE_OK,
    &FASHION_SHOW_SELECT_WINNER_CANDIDATE_FAIL,
    &GET_CURRENT_FASHION_SHOW_PARTY_OK,
    &THEME_SELECTED_OK,
    &START_FASHION_SHOW_OK,
    &START_FASHION_SHOW_FAIL,
    &SELECT_THEME,
    &FASHION_SHOW_CHECK_MYLEVEL_OK,
    &FASHION_SHOW_UPDATE_MYLEVEL_OK,
};

} // namespace FashionShowServerEvent
} // namespace vesko
