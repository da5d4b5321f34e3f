#pragma once

#include "client/net/Incoming.h"

namespace vesko {

/// Sanctions, reports, word lists, and what the server asks to be shown.
namespace ClientEvent {

using wire::Incoming, wire::body, wire::flag, wire::integer, wire::text;

inline constexpr Incoming SERVER_MESSAGE{"ser.msg", flag("ok"), body()};
inline constexpr Incoming SERVER_ACTION{"ser.ac", text("ac"), text("msg")};
inline constexpr Incoming SET_VARIABLE{"va.se", text("id"), text("va")};
inline constexpr Incoming DISPLAY_POPUP{"dis.pop", flag("md"), flag("ok"), body()};
inline constexpr Incoming POPUP_MESSAGE{"dis.pup.msg", body()};
inline constexpr Incoming DISPLAY_CHOICE{"dis.ch"};
inline constexpr Incoming DISPLAY_MOVIE{"dis.mv", flag("md"), text("url")};
inline constexpr Incoming EXECUTE_CLIENT_SCRIPT{"exe.cs", flag("md"), flag("ok"), body()};
inline constexpr Incoming BANNED_MESSAGE{"ser.ban", integer("du"), body()};
inline constexpr Incoming WARNING_MESSAGE{"ser.war", integer("du"), text("tu"), body()};
inline constexpr Incoming SILIENCED_UNTIL{"usr.sil.un", integer("mns"), text("msg")};
inline constexpr Incoming EVAL_RESULT_BAN{"us.ch.tst.ba", text("rs")};
inline constexpr Incoming EVAL_RESULT_BLOCKED{"us.ch.tst.bl", text("rs")};
inline constexpr Incoming EVAL_RESULT_BOT_BLOCKED{"us.ch.tst.nb"};
inline constexpr Incoming WORD_ADDED_OK{"adm.ad.wd.ok"};
inline constexpr Incoming WORD_ADDED_FAILED{"adm.ad.wd.fa"};
inline constexpr Incoming WORD_REMOVE_OK{"adm.rm.wd.ok"};
inline constexpr Incoming WORD_REMOVE_FAILED{"adm.rm.wd.fa"};
inline constexpr Incoming WORD_DOWNGRADE_OK{"adm.dw.wd.ok"};
inline constexpr Incoming WORD_DOWNGRADE_FAILED{"adm.dw.wd.fa"};

inline constexpr const wire::Row* MODERATION_MESSAGES[] = {
    &SERVER_MESSAGE,    &SERVER_ACTION,   &SET_VARIABLE,          &DISPLAY_POPUP,           &POPUP_MESSAGE,
    &DISPLAY_CHOICE,    &DISPLAY_MOVIE,   &EXECUTE_CLIENT_SCRIPT, &BANNED_MESSAGE,          &WARNING_MESSAGE,
    &SILIENCED_UNTIL,   &EVAL_RESULT_BAN, &EVAL_RESULT_BLOCKED,   &EVAL_RESULT_BOT_BLOCKED, &WORD_ADDED_OK,
    &WORD_ADDED_FAILED, &WORD_REMOVE_OK,  &WORD_REMOVE_FAILED,    &WORD_DOWNGRADE_OK,       &WORD_DOWNGRADE_FAILED,
};

} // namespace ClientEvent
} // namespace vesko
