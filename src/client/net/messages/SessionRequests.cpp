/*
 * Implements the session requests, from login and server choice to version check and logout. Each
 * method fills one ClientRequest row and passes it to send, without waiting for a reply or
 * checking that an earlier step has succeeded. The order of calls is therefore up to the caller,
 * who learns results from the rows of SessionMessages.h.
 */
#include "client/net/messages/SessionRequests.h"
#include "client/net/LorvaneClient.h"

namespace vesko {

void LorvaneClient::requestLoginStart() {
    send(ClientRequest::LOGIN_START());
}

// Both values are passed on here exactly as given. They have the same type, so only their position
// keeps "un" and "pw" apart.
void LorvaneClient::requestLoginUser(std::string_view un, std::string_view pw) {
    send(ClientRequest::LOGIN_USER(un, pw));
}

void LorvaneClient::requestLoginUserCheck(std::string_view un, std::string_view pw) {
    send(ClientRequest::LOGIN_USER_CHECK(un, pw));
}

void LorvaneClient::requestLogOut() {
    send(ClientRequest::LOG_OUT());
}

void LorvaneClient::requestServerList() {
    send(ClientRequest::SERVER_LIST());
}

void LorvaneClient::requestServerBuddyList() {
    send(ClientRequest::SERVER_BUDDY_LIST());
}

void LorvaneClient::requestJoinServer(std::string_view id, std::string_view sk) {
    send(ClientRequest::JOIN_SERVER(id, sk));
}

// Has its own tag, "ser.jn.bid", and sends the id as an integer under "in1"; requestJoinServer
// sends text under "id".
void LorvaneClient::requestJoinServerById(int in1, std::string_view sk) {
    send(ClientRequest::JOIN_SERVER_BY_ID(in1, sk));
}

void LorvaneClient::requestServerShutdown() {
    send(ClientRequest::SERVER_SHUTDOWN());
}

void LorvaneClient::requestServerStats() {
    send(ClientRequest::SERVER_STATS());
}

void LorvaneClient::requestGetProperty(std::string_view mid) {
    send(ClientRequest::GET_PROPERTY(mid));
}

void LorvaneClient::requestGetStats() {
    send(ClientRequest::GET_STATS());
}

void LorvaneClient::requestVersionCheck(std::string_view ne1) {
    send(ClientRequest::VERSION_CHECK(ne1));
}

void LorvaneClient::requestUpdateTime(std::string_view ne1) {
    send(ClientRequest::UPDATE_TIME(ne1));
}

void LorvaneClient::requestInvalidClientAction(std::string_view ne1) {
    send(ClientRequest::INVALID_CLIENT_ACTION(ne1));
}

void LorvaneClient::requestEcho() {
    send(ClientRequest::ECHO());
}

void LorvaneClient::requestPolicyFileRequest() {
    send(ClientRequest::POLICY_FILE_REQUEST());
}

} // namespace vesko
