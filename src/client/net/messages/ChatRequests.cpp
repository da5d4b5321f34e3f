#include "client/net/LorvaneClient.h"
#include "client/net/Payload.h"

namespace vesko {

using wire::cdata, wire::payload;

void LorvaneClient::requestRoomChat(std::string_view text) {
    send(payload("rm.ch", {}, cdata(text)));
}

void LorvaneClient::requestChangeChatMode(std::string_view ne1) {
    send(payload("ch.md.chg", {{"ne1", ne1}}));
}

void LorvaneClient::requestSendChangeChatModeEmail() {
    send(payload("us.ch.ch"));
}

void LorvaneClient::requestSafeChatList() {
    send(payload("sf.ch.ls"));
}

void LorvaneClient::requestBuddyChat(std::string_view username, std::string_view text) {
    send(payload("bu.ch", {{"un", username}}, cdata(text)));
}

void LorvaneClient::requestIMStartChat(std::string_view irn, std::string_view irt, std::string_view iul) {
    send(payload("im.ch.st", {{"irn", irn}, {"irt", irt}, {"iul", iul}}));
}

void LorvaneClient::requestIMJoinRoom(std::string_view iri) {
    send(payload("im.ch.jn", {{"iri", iri}}));
}

void LorvaneClient::requestIMInviteBuddy(std::string_view iri, std::string_view ul) {
    send(payload("im.ch.in", {{"iri", iri}, {"ul", ul}}));
}

void LorvaneClient::requestIMLeaveRoom(std::string_view iri) {
    send(payload("im.ch.lv", {{"iri", iri}}));
}

void LorvaneClient::requestIMChat(std::string_view iri, std::string_view fc, std::string_view fs, std::string_view iet,
                                  std::string_view ff, std::string_view text) {
    send(payload("im.ch", {{"iri", iri}, {"fc", fc}, {"fs", fs}, {"iet", iet}, {"ff", ff}}, cdata(text)));
}

void LorvaneClient::requestIMChat1(std::string_view bu, std::string_view fc, std::string_view fs, std::string_view iet,
                                   std::string_view ff, std::string_view text) {
    send(payload("im.ch1", {{"bu", bu}, {"fc", fc}, {"fs", fs}, {"iet", iet}, {"ff", ff}}, cdata(text)));
}

void LorvaneClient::requestGetMessageList() {
    send(payload("msg.gt.ls"));
}

void LorvaneClient::requestNewMessageCount() {
    send(payload("msg.nw.ct"));
}

void LorvaneClient::requestMessageRead(std::string_view mid) {
    send(payload("msg.rd", {{"mid", mid}}));
}

void LorvaneClient::requestDeleteMessage(std::string_view mid) {
    send(payload("msg.rm", {{"mid", mid}}));
}

void LorvaneClient::requestDeleteAllMessage() {
    send(payload("msg.rm.al"));
}

void LorvaneClient::requestSendMessage(std::string_view bu, int met, std::string_view text) {
    send(payload("msg.snd", {{"bu", bu}, {"met", met}}, cdata(text)));
}

void LorvaneClient::requestSendMessageToAdmin(std::string_view text) {
    send(payload("msg.ctus", {}, cdata(text)));
}

void LorvaneClient::requestGetSystemMessage() {
    send(payload("sysmsg.gt"));
}

void LorvaneClient::requestSaveSystemMessage(std::string_view text) {
    send(payload("sysmsg.sv", {}, cdata(text)));
}

} // namespace vesko
