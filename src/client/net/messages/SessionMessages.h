/*
 * Declares the messages that the client can receive about login, server lists, joining a server
 * and disconnection. Each outcome has its own tag, so many rows need no fields: the arrival of the
 * tag is the whole answer. SESSION_MESSAGES collects the rows for use as one table.
 */
#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct ServerBuddyInfo;
struct ServerState;
struct User;

/// Logging in, the server lists, and joining a game server.
namespace ClientEvent {

using wire::Incoming, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming LOGIN_START_OK{"log.st.ok", text("hk")};
inline constexpr Incoming LOGIN_START_FAILED{"log.st.fa", text("re")};
inline constexpr Incoming LOGIN_USER_OK{"log.us.ok", record<User>("usr")};
inline constexpr Incoming LOGIN_USER_FAIL{"log.us.fa"};
// The one login refusal here that carries numbers; the other "log.us" refusals are bare tags.
inline constexpr Incoming LOGIN_USER_LOCKED{"log.us.lc", integer("dh"), integer("dm")};
inline constexpr Incoming LOGIN_USER_ALREADY_LOGGED_IN{"log.us.al"};
inline constexpr Incoming LOGIN_USER_NOT_ACTIVATED{"log.us.na"};
inline constexpr Incoming LOGIN_TOO_MANY_FAILURES{"log.us.tmf"};
// Shares both name and tag with the request in ClientRequest. The direction and the namespace tell
// them apart, so qualify the name where both are visible.
inline constexpr Incoming SERVER_LIST{"ser.ls", list<ServerState>("ss")};
inline constexpr Incoming SERVER_BUDDY_INFO_LIST{"ser.bui.ls", list<ServerBuddyInfo>("sbi")};
inline constexpr Incoming SERVER_JOIN_OK{"ser.jn.ok"};
inline constexpr Incoming SERVER_JOIN_FULL{"ser.jn.fu"};
inline constexpr Incoming SERVER_SHUTDOWN_OK{"ser.sd.ac.ok"};
// Answers under the request's own tag, "gt.pr", with no ".ok" added.
inline constexpr Incoming GET_PROPERTY_OK{"gt.pr", text("nm"), text("va")};
/// Listeners get "h2" twice.
inline constexpr Incoming VERSION_CHECK_OK{"ver.ck.ok", text("h1"), text("h2"), text("h2"), text("h3"), text("h4")};
inline constexpr Incoming IDLE_DISCONNECT{"dis.idl", text("msg")};
inline constexpr Incoming TOO_MANY_ERRORS{"err.tm"};

// Each row above has one entry here. A new row must be added by hand, since nothing collects them
// automatically.
inline constexpr const wire::Row* SESSION_MESSAGES[] = {
    &LOGIN_START_OK,           &LOGIN_START_FAILED,      &LOGIN_USER_OK,
    &LOGIN_USER_FAIL,          &LOGIN_USER_LOCKED,       &LOGIN_USER_ALREADY_LOGGED_IN,
    &LOGIN_USER_NOT_ACTIVATED, &LOGIN_TOO_MANY_FAILURES, &SERVER_LIST,
    &SERVER_BUDDY_INFO_LIST,   &SERVER_JOIN_OK,          &SERVER_JOIN_FULL,
    &SERVER_SHUTDOWN_OK,       &GET_PROPERTY_OK,         &VERSION_CHECK_OK,
    &IDLE_DISCONNECT,          &TOO_MANY_ERRORS,
};

} // namespace ClientEvent
} // namespace vesko
