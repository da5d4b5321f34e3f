/*
 * Declares the outgoing session messages as compile-time rows of a tag and its typed fields. Rows
 * without fields are called with no arguments and send the tag alone.
 */
#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Logging in, the server lists, and joining a game server.
namespace ClientRequest {

using wire::Outgoing, wire::integer, wire::text;

inline constexpr Outgoing LOGIN_START{"log.st"};
inline constexpr Outgoing LOGIN_USER{"log.us", text("un"), text("pw")};
inline constexpr Outgoing LOGIN_USER_CHECK{"log.us.ck", text("un"), text("pw")};
inline constexpr Outgoing LOG_OUT{"log.out"};
inline constexpr Outgoing SERVER_LIST{"ser.ls"};
inline constexpr Outgoing SERVER_BUDDY_LIST{"ser.bui.ls"};
inline constexpr Outgoing JOIN_SERVER{"ser.jn", text("id"), text("sk")};
inline constexpr Outgoing JOIN_SERVER_BY_ID{"ser.jn.bid", integer("in1"), text("sk")};
inline constexpr Outgoing SERVER_SHUTDOWN{"ser.sd.ac"};
inline constexpr Outgoing SERVER_STATS{"ser.st"};
inline constexpr Outgoing GET_PROPERTY{"gt.pr", text("mid")};
inline constexpr Outgoing GET_STATS{"gt.sts"};
// "ne1" is a general key that UPDATE_TIME and INVALID_CLIENT_ACTION use as well, so its meaning
// depends on the tag.
inline constexpr Outgoing VERSION_CHECK{"ver.ck", text("ne1")};
inline constexpr Outgoing UPDATE_TIME{"up.tme", text("ne1")};
inline constexpr Outgoing INVALID_CLIENT_ACTION{"us.bnp", text("ne1")};
inline constexpr Outgoing ECHO{"echo"};
// Stands outside the short dotted tag style because it is the name used by Flash's socket policy
// request.
inline constexpr Outgoing POLICY_FILE_REQUEST{"policy-file-request"};

} // namespace ClientRequest
} // namespace vesko
