#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Room chat, buddy chat, instant messages and mail.
namespace ClientRequest {

using wire::Outgoing, wire::body, wire::integer, wire::text;

inline constexpr Outgoing ROOM_CHAT{"rm.ch", body()};
inline constexpr Outgoing CHANGE_CHAT_MODE{"ch.md.chg", text("ne1")};
inline constexpr Outgoing SEND_CHANGE_CHAT_MODE_EMAIL{"us.ch.ch"};
inline constexpr Outgoing SAFE_CHAT_LIST{"sf.ch.ls"};
inline constexpr Outgoing BUDDY_CHAT{"bu.ch", text("un"), body()};
inline constexpr Outgoing IM_START_CHAT{"im.ch.st", text("irn"), text("irt"), text("iul")};
inline constexpr Outgoing IM_JOIN_ROOM{"im.ch.jn", text("iri")};
inline constexpr Outgoing IM_INVITE_BUDDY{"im.ch.in", text("iri"), text("ul")};
inline constexpr Outgoing IM_LEAVE_ROOM{"im.ch.lv", text("iri")};
inline constexpr Outgoing IM_CHAT{"im.ch", text("iri"), text("fc"), text("fs"), text("iet"), text("ff"), body()};
inline constexpr Outgoing IM_CHAT1{"im.ch1", text("bu"), text("fc"), text("fs"), text("iet"), text("ff"), body()};
inline constexpr Outgoing GET_MESSAGE_LIST{"msg.gt.ls"};
inline constexpr Outgoing NEW_MESSAGE_COUNT{"msg.nw.ct"};
inline constexpr Outgoing MESSAGE_READ{"msg.rd", text("mid")};
inline constexpr Outgoing DELETE_MESSAGE{"msg.rm", text("mid")};
inline constexpr Outgoing DELETE_ALL_MESSAGE{"msg.rm.al"};
inline constexpr Outgoing SEND_MESSAGE{"msg.snd", text("bu"), integer("met"), body()};
inline constexpr Outgoing SEND_MESSAGE_TO_ADMIN{"msg.ctus", body()};
inline constexpr Outgoing GET_SYSTEM_MESSAGE{"sysmsg.gt"};
inline constexpr Outgoing SAVE_SYSTEM_MESSAGE{"sysmsg.sv", body()};

} // namespace ClientRequest
} // namespace vesko
