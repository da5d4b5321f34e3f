#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Registration, activation, passwords, preferences and invitations.
namespace ClientRequest {

using wire::Outgoing, wire::content, wire::integer, wire::text;

inline constexpr Outgoing REGISTER_START{"reg.st"};
inline constexpr Outgoing REGISTER_CHECK_USERNAME{"reg.ck", text("un"), text("em")};
inline constexpr Outgoing REGISTER_CHECK_INVITEE_USERNAME{"reg.ck.in", text("un")};
inline constexpr Outgoing REGISTER_USER{"reg.us",      text("un"),  text("pw"), integer("dm"), integer("dd"),
                                        integer("dy"), text("la"),  text("em"), text("gn"),    text("cm"),
                                        text("ad1"),   text("ad2"), content(),  content()};
inline constexpr Outgoing GET_ACTIVATION_CODE{"ac.gt"};
inline constexpr Outgoing ACTIVATION_SEND_CODE{"ac.sn.co", text("un"), text("em")};
inline constexpr Outgoing SEND_ACTIVATION_CODE_START{"sn.ac.cd.st"};
inline constexpr Outgoing SEND_ACTIVATION_START{"sn.ac.st"};
inline constexpr Outgoing ACTIVATION_USER_CHECK{"ac.us.ck", text("acc")};
inline constexpr Outgoing ACTIVATE_USER{"ac.us", text("acc"), text("cm")};
inline constexpr Outgoing SEND_PASSWORD_RESET{"ac.sn.pw", text("un"), text("em")};
inline constexpr Outgoing RESET_PASSWORD{"us.pw.re", text("acc"), text("pw")};
inline constexpr Outgoing CHANGE_PASSWORD{"us.pw.ch", text("pw"), text("nwp")};
inline constexpr Outgoing SAVE_USER_PREFERENCE{"usr.prf.sv", text("an"), text("at")};
inline constexpr Outgoing GET_USER_PREFERENCE{"usr.prf.gt", text("an"), text("at")};
inline constexpr Outgoing GET_INVITE_FRIEND_ASSET{"inv.gt.ast"};
inline constexpr Outgoing INVITE_FRIEND_CHECK{"inv.fr.ch"};
inline constexpr Outgoing INVITE_FRIENDS{"inv.fr", text("ad1"), text("ad2")};
inline constexpr Outgoing INVITE_FRIEND_STATUS{"inv.fr.su"};

} // namespace ClientRequest
} // namespace vesko
