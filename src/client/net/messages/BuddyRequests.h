#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Buddies, buddy requests and the ignore list.
namespace ClientRequest {

using wire::Outgoing, wire::text;

inline constexpr Outgoing LIST_BUDDY{"bu.ls"};
inline constexpr Outgoing REQUEST_BUDDY{"bu.rq", text("un")};
inline constexpr Outgoing ACCEPT_BUDDY{"bu.ac", text("un")};
inline constexpr Outgoing DENY_BUDDY{"bu.dn", text("un")};
inline constexpr Outgoing REMOVE_BUDDY{"bu.rm", text("un")};
inline constexpr Outgoing IGNORE_LIST{"ig.ls"};
inline constexpr Outgoing ADD_IGNORE_USER{"ig.usr", text("un")};
inline constexpr Outgoing REMOVE_IGNORE_USER{"ig.rm", text("un")};
inline constexpr Outgoing INVITE_BUDDY{"rm.iv", text("bu")};
inline constexpr Outgoing USER_ID_DETAILS{"gt.us.id", text("ne1")};

} // namespace ClientRequest
} // namespace vesko
