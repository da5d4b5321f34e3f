/*
 * Declares what the party client can send, as compile-time rows of a tag and its typed fields.
 * PartyClient calls a row with one argument per field, in order, and sends the result.
 */
#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// What the party client asks: the lobby's list, and creating, joining and leaving parties.
namespace PartyRequest {

using wire::Outgoing, wire::integer, wire::text;

inline constexpr Outgoing JOIN_PARTY_PANEL{"pr.jn.pp"};
inline constexpr Outgoing LEAVE_PARTY_PANEL{"pr.lv.pp"};
inline constexpr Outgoing JOIN_PARTY_PANEL_BY_TYPE{"pr.jn.pp.ty", text("as1")};
inline constexpr Outgoing LEAVE_PARTY_PANEL_BY_TYPE{"pr.lv.pp.ty", text("as1")};
inline constexpr Outgoing PARTY_LIST{"pr.ls", text("as1")};
inline constexpr Outgoing CREATE_PARTY_WITH_DATA{"pr.crwd", text("ne1"), text("as1"), text("ad1")};
inline constexpr Outgoing GET_USER_OPEN_PARTY_COUNT{"pr.gopcl", text("ad1")};
inline constexpr Outgoing REQUEST_INVITE_USER_LIST_TO_PARTY{"pr.inv", text("ne1")};
inline constexpr Outgoing GET_PARTY_HIGH_SCORE_LIST{"pr.gths", text("ne1")};
// "pr.cr" also begins the tags of the current-party requests, such as "pr.cr.lv", so tags must be
// compared whole and not by prefix.
inline constexpr Outgoing CREATE_PARTY{"pr.cr", text("ne1"), text("as1")};
inline constexpr Outgoing GET_CURRENT_USER_COUNT{"pr.cr.gcnt"};
inline constexpr Outgoing GET_CURRENT_PARTY{"pr.cr.pt", integer("in1")};
inline constexpr Outgoing JOIN_PARTY{"pr.jn", integer("in1")};
inline constexpr Outgoing LEAVE_CURRENT_PARTY{"pr.cr.lv"};
inline constexpr Outgoing LEAVE_PARTY{"pr.lv", text("rn")};
// Sends an integer under the same key as JOIN_PARTY; only the tag separates joining the party from
// joining its room.
inline constexpr Outgoing JOIN_PARTY_ROOM{"pr.jn.rm", integer("in1")};
inline constexpr Outgoing JOIN_PARTY_COMPLETE{"pr.jn.cmp", text("rn")};
inline constexpr Outgoing PARTY_EVENT{"pr.evt", text("rn")};

} // namespace PartyRequest
} // namespace vesko
