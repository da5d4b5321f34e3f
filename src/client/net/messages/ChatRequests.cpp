#include "client/net/messages/ChatRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestRoomChat(std::string_view text) {
    send(ClientRequest::ROOM_CHAT(text));
}

void LorvaneClient::requestChangeChatMode(std::string_view ne1) {
    send(ClientRequest::CHANGE_CHAT_MODE(ne1));
}

void LorvaneClient::requestSendChangeChatModeEmail() {
    send(ClientRequest::SEND_CHANGE_CHAT_MODE_EMAIL());
}

void LorvaneClient::requestSafeChatList() {
    send(ClientRequest::SAFE_CHAT_LIST());
}

void LorvaneClient::requestBuddyChat(std::string_view username, std::string_view text) {
    send(ClientRequest::BUDDY_CHAT(username, text));
}

void LorvaneClient::requestIMStartChat(std::string_view irn, std::string_view irt, std::string_view iul) {
    send(ClientRequest::IM_START_CHAT(irn, irt, iul));
}

void LorvaneClient::requestIMJoinRoom(std::string_view iri) {
    send(ClientRequest::IM_JOIN_ROOM(iri));
}

void LorvaneClient::requestIMInviteBuddy(std::string_view iri, std::string_view ul) {
    send(ClientRequest::IM_INVITE_BUDDY(iri, ul));
}

void LorvaneClient::requestIMLeaveRoom(std::string_view iri) {
    send(ClientRequest::IM_LEAVE_ROOM(iri));
}

void LorvaneClient::requestIMChat(std::string_view iri, std::string_view fc, std::string_view fs, std::string_view iet,
                                  std::string_view ff, std::string_view text) {
    send(ClientRequest::IM_CHAT(iri, fc, fs, iet, ff, text));
}

void LorvaneClient::requestIMChat1(std::string_view bu, std::string_view fc, std::string_view fs, std::string_view iet,
                                   std::string_view ff, std::string_view text) {
    send(ClientRequest::IM_CHAT1(bu, fc, fs, iet, ff, text));
}

void LorvaneClient::requestGetMessageList() {
    send(ClientRequest::GET_MESSAGE_LIST());
}

void LorvaneClient::requestNewMessageCount() {
    send(ClientRequest::NEW_MESSAGE_COUNT());
}

void LorvaneClient::requestMessageRead(std::string_view mid) {
    send(ClientRequest::MESSAGE_READ(mid));
}

void LorvaneClient::requestDeleteMessage(std::string_view mid) {
    send(ClientRequest::DELETE_MESSAGE(mid));
}

void LorvaneClient::requestDeleteAllMessage() {
    send(ClientRequest::DELETE_ALL_MESSAGE());
}

void LorvaneClient::requestSendMessage(std::string_view bu, int met, std::string_view text) {
    send(ClientRequest::SEND_MESSAGE(bu, met, text));
}

void LorvaneClient::requestSendMessageToAdmin(std::string_view text) {
    send(ClientRequest::SEND_MESSAGE_TO_ADMIN(text));
}

void LorvaneClient::requestGetSystemMessage() {
    send(ClientRequest::GET_SYSTEM_MESSAGE());
}

void LorvaneClient::requestSaveSystemMessage(std::string_view text) {
    send(ClientRequest::SAVE_SYSTEM_MESSAGE(text));
}

} // namespace vesko
