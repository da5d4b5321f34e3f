#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// The questions about invitations.
namespace RegisterInviteRequest {

using wire::Outgoing, wire::text;

inline constexpr Outgoing REGISTER_INVITE_FIND_LIST{"register.invite.find.list", text("ne1")};
inline constexpr Outgoing REGISTER_INVITE_CHECK_USER{"register.invite.chk.usr", text("ne1")};
inline constexpr Outgoing REGISTER_INVITE_FIND_USER_INVITATION_ID{"register.invite.find.uiid", text("ne1")};
inline constexpr Outgoing REGISTER_INVITE_COUNT_INVITATION{"register.invite.cnt.iv", text("ne1")};
inline constexpr Outgoing REGISTER_INVITE_REWARD{"register.invite.rw"};

} // namespace RegisterInviteRequest
} // namespace vesko
