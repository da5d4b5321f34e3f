#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct BuddyInfo;
struct IgnoreInfo;
struct User;
struct UserMedal;

/// Buddies, buddy requests and the ignore list.
namespace ClientEvent {

using wire::Incoming, wire::flag, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming BUDDY_LIST{"bu.ls", list<BuddyInfo>("bl")};
inline constexpr Incoming BUDDY_LOGGED_IN{"bu.jn", record<BuddyInfo>("bu")};
inline constexpr Incoming BUDDY_LOGGED_OUT{"bu.lo", text("un")};
inline constexpr Incoming BUDDY_UPDATED{"bu.in.up", record<BuddyInfo>("bu")};
inline constexpr Incoming BUDDY_REQUESTED{"bu.rqd", text("un"), text("gn")};
inline constexpr Incoming BUDDY_REQUEST_ACCEPTED{"bu.ac.ok", record<BuddyInfo>("bl")};
inline constexpr Incoming BUDDY_REQUEST_DENIED{"bu.ac.dn.ok", text("un")};
inline constexpr Incoming BUDDY_RESPONSE_MAX_OUT{"bu.rmo", text("usr"), integer("mn"), flag("sc")};
inline constexpr Incoming BUDDY_DELETED{"bu.rm", text("bu")};
inline constexpr Incoming IGNORE_LIST{"ig.ls", list<IgnoreInfo>("il")};
inline constexpr Incoming USER_ID_DETAILS{"gt.us.id.dt", flag("isig"), flag("isbu"), record<User>("usr"),
                                          list<UserMedal>("uml")};
inline constexpr Incoming GET_USER_NOT_BUDDY{"usr.gt.nt.bu", text("usr")};

inline constexpr const wire::Row* BUDDY_MESSAGES[] = {
    &BUDDY_LIST,           &BUDDY_LOGGED_IN,        &BUDDY_LOGGED_OUT,
    &BUDDY_UPDATED,        &BUDDY_REQUESTED,        &BUDDY_REQUEST_ACCEPTED,
    &BUDDY_REQUEST_DENIED, &BUDDY_RESPONSE_MAX_OUT, &BUDDY_DELETED,
    &IGNORE_LIST,          &USER_ID_DETAILS,        &GET_USER_NOT_BUDDY,
};

} // namespace ClientEvent
} // namespace vesko
