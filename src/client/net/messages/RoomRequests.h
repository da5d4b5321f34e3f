/*
 * Declares the outgoing room and player messages as compile-time rows, each a tag followed by the
 * typed fields it sends. Calling a row with one argument per field, in the listed order, gives the
 * message that LorvaneClient sends.
 */
#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Rooms, the players in them, and their looks.
namespace ClientRequest {

using wire::Outgoing, wire::content, wire::integer, wire::text;

inline constexpr Outgoing JOIN_ROOM{"rm.jn", text("rn"), text("as1")};
inline constexpr Outgoing JOIN_ROOM_COMPLETE{"rm.jn.cp", text("rn"), text("as1")};
inline constexpr Outgoing NOTIFY_ROOM_JOIN_DONE{"nt.rm.jn.dn"};
inline constexpr Outgoing LEAVE_ROOM{"rm.lv"};
inline constexpr Outgoing LIST_ROOM{"rm.ls"};
inline constexpr Outgoing GET_USER_LIST_IN_ROOM{"rm.usr.ls", text("rn")};
inline constexpr Outgoing MOVE_USER{"rm.us.mv", integer("x"), integer("y")};
inline constexpr Outgoing USER_EMOTICON{"rm.usr.em", integer("et")};
// ClientEvent has a USER_UPDATE too, but under the tag "usr.up"; a shared name does not mean a
// shared tag.
inline constexpr Outgoing USER_UPDATE{"rm.usr.ac", text("ac")};
inline constexpr Outgoing USER_STATUS_CHANGED{"us.st.ch", text("st")};
inline constexpr Outgoing GET_USER{"usr.gt", text("un")};
inline constexpr Outgoing GET_USER_IN_ROOM{"usr.rm.gt", text("un")};
inline constexpr Outgoing GET_USER_ROOM{"rm.gt.us", text("an"), text("at")};
inline constexpr Outgoing LOAD_USER_ROOM{"ur.gt", text("un")};
inline constexpr Outgoing SAVE_USER_ROOM{"ur.sv", content()};
inline constexpr Outgoing SAVE_USER_ROOM_OPTIONS{"ur.sv.op", text("dic")};
inline constexpr Outgoing SAVE_AVATAR{"ava.sv", content()};
// The key "ad1" is also used by CHANGE_SKIN_TONE, so only the tag says which look the number
// changes.
inline constexpr Outgoing CHANGE_EYE{"ava.eye.ch", integer("ad1")};
inline constexpr Outgoing CHANGE_SKIN_TONE{"ava.st.ch", integer("ad1")};

} // namespace ClientRequest
} // namespace vesko
