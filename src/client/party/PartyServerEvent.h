/*
 * Declares the messages that the party client can receive and gathers them in MESSAGES, which
 * PartyClient hands to FeatureClient on construction. Some rows answer a request, while others,
 * such as an invitation, report what somebody else did. The row fixes the type of each field, so
 * one key may stand for different records in different messages.
 */
#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct HighScore;
struct Party;
struct PartyEvent;
struct User;

/// What the party client hears: the lobby's list, and the answers to creating, joining and leaving parties.
namespace PartyServerEvent {

using wire::flag, wire::Incoming, wire::integer, wire::list, wire::record, wire::text;

/// The tag is the request's own, without ".ok".
inline constexpr Incoming JOIN_PARTY_PANEL_OK{"pr.jn.pp"};
inline constexpr Incoming LEAVE_PARTY_PANEL_OK{"pr.lv.pp.ok"};
inline constexpr Incoming JOIN_PARTY_PANEL_TYPE_OK{"pr.jn.pp.ty.ok", text("ty")};
inline constexpr Incoming LEAVE_PARTY_PANEL_TYPE_OK{"pr.lv.pp.ty.ok", text("ty")};
inline constexpr Incoming PARTY_LIST_OK{"pr.ls.ok", list<Party>("prt")};
// The pair "nm" and "ih" returns in the join and leave answers below, so the tag must show which
// action succeeded.
inline constexpr Incoming CREATE_PARTY_OK{"pr.cr.ok", text("nm"), flag("ih")};
/// A party of that type exists already.
inline constexpr Incoming CREATE_PARTY_FAIL_ALREADY_EXISTS{"pr.cr.ae", text("typ")};
inline constexpr Incoming GET_USER_OPEN_PARTY_COUNT_OK{"pr.gopcl.ok", integer("cnt"), text("pt")};
// The first three fields are all read as text, "ptid" included, so a listener that needs a number
// must convert it.
inline constexpr Incoming PARTY_INVITATION_RECEIVED{"pr.invtp", text("ptid"), text("ptnm"), text("ptnd"),
                                                    record<User>("usr")};
// The key "prt" holds HighScore records here but Party records in PARTY_LIST_OK.
inline constexpr Incoming GET_PARTY_HIGH_SCORE_LIST_OK{"pr.gths.ok", text("nm"), list<HighScore>("prt")};
inline constexpr Incoming GET_CURRENT_USER_COUNT_OK{"pr.cr.gcnt.ok", integer("cc"), integer("mx")};
inline constexpr Incoming GET_CURRENT_PARTY_OK{"pr.cr.pt.ok", record<Party>("prt")};
inline constexpr Incoming JOIN_PARTY_OK{"pr.jn.ok", text("nm"), flag("ih")};
/// The show has begun, and takes nobody more.
inline constexpr Incoming JOIN_PARTY_ALREADY_STARTED{"pr.jn.as"};
inline constexpr Incoming LEAVE_CURRENT_PARTY_OK{"pr.cr.lv.ok", text("nm"), flag("ih")};
inline constexpr Incoming LEAVE_PARTY_OK{"pr.lv.ok", text("nm"), flag("ih")};
inline constexpr Incoming JOIN_PARTY_ROOM_OK{"pr.jn.rm.ok", text("nm"), flag("ih")};
inline constexpr Incoming JOIN_PARTY_ROOM_FAIL{"pr.jn.rm.fa", text("re")};
// The record is found under "prtv", the key given here, which differs from PartyEvent's own TAG,
// "rme".
inline constexpr Incoming PARTY_EVENT{"prt.evt", record<PartyEvent>("prtv")};

// A row left out of this table is not passed to FeatureClient, even though it is declared above.
inline constexpr const wire::Row* MESSAGES[] = {
    &JOIN_PARTY_PANEL_OK,
    &LEAVE_PARTY_PANEL_OK,
    &JOIN_PARTY_PANEL_TYPE_OK,
    &LEAVE_PARTY_PANEL_TYPE_OK,
    &PARTY_LIST_OK,
    &CREATE_PARTY_OK,
    &CREATE_PARTY_FAIL_ALREADY_EXISTS,
    &GET_USER_OPEN_PARTY_COUNT_OK,
    &PARTY_INVITATION_RECEIVED,
    &GET_PARTY_HIGH_SCORE_LIST_OK,
    &GET_CURRENT_USER_COUNT_OK,
    &GET_CURRENT_PARTY_OK,
    &JOIN_PARTY_OK,
    &JOIN_PARTY_ALREADY_STARTED,
    &LEAVE_CURRENT_PARTY_OK,
    &LEAVE_PARTY_OK,
    &JOIN_PARTY_ROOM_OK,
    &JOIN_PARTY_ROOM_FAIL,
    &PARTY_EVENT,
};

} // namespace PartyServerEvent
} // namespace vesko
