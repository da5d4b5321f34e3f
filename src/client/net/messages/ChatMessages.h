#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct IMRoom;
struct Message;
struct SafeChat;
struct SystemMessage;

/// Room chat, buddy chat, instant messages and mail.
namespace ClientEvent {

using wire::Incoming, wire::body, wire::integer, wire::list, wire::record, wire::text;

inline constexpr Incoming ROOM_CHAT{"rm.ch", text("un"), body()};
inline constexpr Incoming BLOCKED_ROOM_CHAT{"rm.bl.ch", text("un"), body()};
/// Listeners get "ui" twice.
inline constexpr Incoming CHAT_LOG{"ch.log",   text("ui"), text("ui"),    text("sv"),
                                   text("rm"), text("bl"), integer("fs"), body()};
inline constexpr Incoming CHAT_MODE_CHANGE_EMAIL_SENT{"us.ch.ch.ok"};
inline constexpr Incoming CHAT_MODE_CHANGE_EMAIL_FAILED{"us.ch.ch.fa"};
inline constexpr Incoming SAFE_CHAT_LIST_OK{"sf.ch.ls.ok", list<SafeChat>("sc")};
inline constexpr Incoming BUDDY_CHAT{"bu.ch", text("un"), body()};
inline constexpr Incoming IM_ROOM_CREATED{"im.ch.st.ok", record<IMRoom>("irm")};
inline constexpr Incoming IM_ROOM_CREATE_FAILED{"im.ch.st.fa", text("rn"), body()};
inline constexpr Incoming IM_ROOM_JOIN_OK{"im.ch.jn.ok", record<IMRoom>("irm")};
inline constexpr Incoming IM_ROOM_JOIN_FAILED{"im.ch.jn.fa", text("rn"), body()};
inline constexpr Incoming IM_ROOM_IVITE{"im.ch.rq.in", text("ivi"), record<IMRoom>("irm")};
inline constexpr Incoming IM_ROOM_USER_JOIN{"im.ch.jn.usr", text("id"), text("rn"), text("un")};
inline constexpr Incoming IM_ROOM_USER_LEFT{"im.ch.usr.lv", text("iun"), text("iri")};
inline constexpr Incoming IM_ROOM_USER_LEFT_DESTORY_ROOM{"im.ch.usr.dr", text("iun"), text("iri"), integer("iut")};
inline constexpr Incoming IM_CHAT{"im.ch",    text("un"), text("iri"), text("ff"),
                                  text("fc"), text("fs"), text("iet"), body()};
inline constexpr Incoming IM_CHAT1{"im.ch1",   text("bu"), text("un"),  text("ff"),
                                   text("fc"), text("fs"), text("iet"), body()};
inline constexpr Incoming IM_CHAT1_INVALID{"im.ch1.iv", text("bu"), body()};
inline constexpr Incoming MESSAGE_LIST_OK{"msg.ls.ok", list<Message>("ml")};
inline constexpr Incoming NEW_MESSAGE_COUNT{"msg.nw.ct.ok", integer("mc")};
inline constexpr Incoming MESSAGE_READ_OK{"msg.rd.ok", text("msi")};
inline constexpr Incoming MESSAGE_DELETE_OK{"msg.rm.ok", text("msi")};
inline constexpr Incoming MESSAGE_DELETE_ALL_OK{"msg.rm.al.ok"};
inline constexpr Incoming MESSAGES_SENT_OK{"msg.snd.ok"};
inline constexpr Incoming MAX_MESSAGES_SENT{"msg.snd.mx", integer("mxm")};
inline constexpr Incoming MESSAGE_RECEIVED{"msg.rcv", record<Message>("msg")};
inline constexpr Incoming SYSTEM_MESSAGE_LIST{"sysmsg.ls", list<SystemMessage>("sml")};
inline constexpr Incoming SYSTEM_MESSAGE_SAVE_OK{"sysmsg.sv.ok"};

inline constexpr const wire::Row* CHAT_MESSAGES[] = {
    &ROOM_CHAT,
    &BLOCKED_ROOM_CHAT,
    &CHAT_LOG,
    &CHAT_MODE_CHANGE_EMAIL_SENT,
    &CHAT_MODE_CHANGE_EMAIL_FAILED,
    &SAFE_CHAT_LIST_OK,
    &BUDDY_CHAT,
    &IM_ROOM_CREATED,
    &IM_ROOM_CREATE_FAILED,
    &IM_ROOM_JOIN_OK,
    &IM_ROOM_JOIN_FAILED,
    &IM_ROOM_IVITE,
    &IM_ROOM_USER_JOIN,
    &IM_ROOM_USER_LEFT,
    &IM_ROOM_USER_LEFT_DESTORY_ROOM,
    &IM_CHAT,
    &IM_CHAT1,
    &IM_CHAT1_INVALID,
    &MESSAGE_LIST_OK,
    &NEW_MESSAGE_COUNT,
    &MESSAGE_READ_OK,
    &MESSAGE_DELETE_OK,
    &MESSAGE_DELETE_ALL_OK,
    &MESSAGES_SENT_OK,
    &MAX_MESSAGES_SENT,
    &MESSAGE_RECEIVED,
    &SYSTEM_MESSAGE_LIST,
    &SYSTEM_MESSAGE_SAVE_OK,
};

} // namespace ClientEvent
} // namespace vesko
