/*
 * Declares the room and player messages that the client can receive, as compile-time rows. A row
 * pairs a message tag with typed readers for the fields it carries, and ROOM_MESSAGES gathers the
 * rows under their common type wire::Row. The namespace ClientEvent is shared with the session
 * messages, so a row name must be unique across both headers.
 */
#pragma once

#include "client/net/Incoming.h"

namespace vesko {

// The rows use these types only as template arguments, so declarations are enough here and the
// header does not pull in the entity headers.
struct Room;
struct RoomJoinStatus;
struct User;
struct UserCatalogLight;
struct UserRoomSettings;

/// Rooms, the players in them, and their looks.
namespace ClientEvent {

using wire::Incoming, wire::flag, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming ROOM_JOIN_OK{"rm.jn.ok", integer("x"), integer("y"), record<Room>("rm"), list<User>("ul")};
inline constexpr Incoming ROOM_JOIN_FAIL{"rm.jn.fa", text("id"), text("rs")};
inline constexpr Incoming ROOM_JOIN_FAIL_WITH_STATUS{"rm.jn.fa.ws", record<RoomJoinStatus>("rjs")};
// Carries the same four fields as ROOM_JOIN_OK; only the tag tells the two stages of a join apart.
inline constexpr Incoming ROOM_JOIN_COMPLETE_OK{"rm.jn.cp.ok", integer("x"), integer("y"), record<Room>("rm"),
                                                list<User>("ul")};
inline constexpr Incoming ROOM_JOIN_COMPLETE_FAIL{"rm.jn.cp.fa", text("id"), text("rs")};
inline constexpr Incoming ROOM_LEAVE_OK{"rm.lv.ok", text("rn")};
inline constexpr Incoming ROOM_LIST_OK{"rm.ls.ok"};
inline constexpr Incoming JOIN_ANOTHER_ROOM{"rm.jn.ar", text("tr"), text("swf"), text("ds"), flag("pl")};
inline constexpr Incoming ROOM_STATUS_LIST{"ser.st.ls", list<Room>("rl")};
inline constexpr Incoming GET_USER_LIST_IN_ROOM_OK{"rm.usr.ls.ok", record<Room>("rm"), list<User>("ul")};
inline constexpr Incoming ROOM_USER_LIST_FAIL{"rm.usr.ls.fa"};
inline constexpr Incoming ROOM_USER_JOINED{"rm.jn.usr", text("rn"), record<User>("usr")};
// The room name comes second here but first in ROOM_USER_JOINED. Both fields are text, so a mix-up
// would still compile.
inline constexpr Incoming ROOM_USER_LEFT{"rm.lf.usr", text("id"), text("rn")};
inline constexpr Incoming ROOM_USER_MOVED{"rm.us.mv", text("un"), text("rn"), integer("x"), integer("y")};
// "et" is read as text, although the request with this same tag sends it as an integer.
inline constexpr Incoming ROOM_USER_EMOTICON{"rm.usr.em", text("un"), text("et")};
inline constexpr Incoming USER_STATUS_CHANGED{"us.st.ch", text("ui"), text("tp")};
inline constexpr Incoming GET_USER_OK{"usr.gt.ok", record<User>("usr")};
inline constexpr Incoming GET_USER_IN_ROOM_OK{"usr.rm.gt.ok", text("rn"), record<User>("usr")};
inline constexpr Incoming USER_UPDATE{"usr.up", record<User>("usr")};
// Two records of one type, told apart only by the keys "ur" and "uri".
inline constexpr Incoming LOAD_USER_ROOM_OK{"ur.gt.ok", record<UserCatalogLight>("ur"), record<UserCatalogLight>("uri"),
                                            record<UserRoomSettings>("rs")};
inline constexpr Incoming USER_ROOM_UPDATE{"ur.up", text("ri"), record<UserCatalogLight>("ucl")};
// A reference, not a second row: both names have the same address, so the single entry in
// ROOM_MESSAGES covers both.
inline constexpr const auto& USER_ROOM_UPDATED = USER_ROOM_UPDATE;
inline constexpr Incoming SAVE_AVATAR_OK{"ava.sv.ok"};
inline constexpr Incoming AVATAR_UPDATE{"ava.up", text("ri"), record<User>("usr")};
inline constexpr Incoming BUDDY_AVATAR_UPDATE{"ava.bu.up", record<User>("usr")};

// Declaring a row does not add it here; a new one needs its own entry. Plain pointers work because
// the rows are inline constexpr objects, each with one address in the whole program.
inline constexpr const wire::Row* ROOM_MESSAGES[] = {
    &ROOM_JOIN_OK,
    &ROOM_JOIN_FAIL,
    &ROOM_JOIN_FAIL_WITH_STATUS,
    &ROOM_JOIN_COMPLETE_OK,
    &ROOM_JOIN_COMPLETE_FAIL,
    &ROOM_LEAVE_OK,
    &ROOM_LIST_OK,
    &JOIN_ANOTHER_ROOM,
    &ROOM_STATUS_LIST,
    &GET_USER_LIST_IN_ROOM_OK,
    &ROOM_USER_LIST_FAIL,
    &ROOM_USER_JOINED,
    &ROOM_USER_LEFT,
    &ROOM_USER_MOVED,
    &ROOM_USER_EMOTICON,
    &USER_STATUS_CHANGED,
    &GET_USER_OK,
    &GET_USER_IN_ROOM_OK,
    &USER_UPDATE,
    &LOAD_USER_ROOM_OK,
    &USER_ROOM_UPDATE,
    &SAVE_AVATAR_OK,
    &AVATAR_UPDATE,
    &BUDDY_AVATAR_UPDATE,
};

} // namespace ClientEvent
} // namespace vesko
