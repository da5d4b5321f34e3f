#include "client/net/messages/BuddyRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestListBuddy() {
    send(ClientRequest::LIST_BUDDY());
}

void LorvaneClient::requestRequestBuddy(std::string_view userName) {
    send(ClientRequest::REQUEST_BUDDY(userName));
}

void LorvaneClient::requestAcceptBuddy(std::string_view userName) {
    send(ClientRequest::ACCEPT_BUDDY(userName));
}

void LorvaneClient::requestDenyBuddy(std::string_view userName) {
    send(ClientRequest::DENY_BUDDY(userName));
}

void LorvaneClient::requestRemoveBuddy(std::string_view userName) {
    send(ClientRequest::REMOVE_BUDDY(userName));
}

void LorvaneClient::requestIgnoreList() {
    send(ClientRequest::IGNORE_LIST());
}

void LorvaneClient::requestAddIgnoreUser(std::string_view userName) {
    send(ClientRequest::ADD_IGNORE_USER(userName));
}

void LorvaneClient::requestRemoveIgnoreUser(std::string_view userName) {
    send(ClientRequest::REMOVE_IGNORE_USER(userName));
}

void LorvaneClient::requestInviteBuddy(std::string_view userName) {
    send(ClientRequest::INVITE_BUDDY(userName));
}

void LorvaneClient::requestUserIdDetails(std::string_view userName) {
    send(ClientRequest::USER_ID_DETAILS(userName));
}

} // namespace vesko
