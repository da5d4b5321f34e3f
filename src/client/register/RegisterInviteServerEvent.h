#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct InvitationReward;
struct InviteItem;

/// The answers about invitations.
namespace RegisterInviteServerEvent {

using wire::Incoming, wire::integer, wire::list, wire::text;

inline constexpr Incoming REGISTER_INVITE_FIND_LIST_OK{"register.invite.find.list.ok", text("rc"),
                                                       list<InviteItem>("iitml")};
inline constexpr Incoming REGISTER_INVITE_CHECK_USER_OK{"register.invite.chk.usr.ok", text("tuid")};
inline constexpr Incoming REGISTER_INVITE_CHECK_USER_FAIL{"register.invite.chk.usr.fail", text("tuid"), text("dst")};
inline constexpr Incoming REGISTER_INVITE_FIND_USER_INVITATION_ID_OK{"register.invite.find.uiid.ok", text("uiid"),
                                                                     text("tuid")};
inline constexpr Incoming REGISTER_INVITE_FIND_USER_INVITATION_ID_FAIL{"register.invite.find.uiid.fail", text("uiid"),
                                                                       text("dst")};
inline constexpr Incoming REGISTER_INVITE_COUNT_INVITATION_OK{"register.invite.cnt.iv.ok", integer("niv")};
inline constexpr Incoming REGISTER_INVITE_REWARD_OK{"register.invite.rw.ok", list<InvitationReward>("irwl")};

inline constexpr const wire::Row* MESSAGES[] = {
    &REGISTER_INVITE_FIND_LIST_OK,
    &REGISTER_INVITE_CHECK_USER_OK,
    &REGISTER_INVITE_CHECK_USER_FAIL,
    &REGISTER_INVITE_FIND_USER_INVITATION_ID_OK,
    &REGISTER_INVITE_FIND_USER_INVITATION_ID_FAIL,
    &REGISTER_INVITE_COUNT_INVITATION_OK,
    &REGISTER_INVITE_REWARD_OK,
};

} // namespace RegisterInviteServerEvent
} // namespace vesko
