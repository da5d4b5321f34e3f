/*
 * Sends the party requests and tells FeatureClient which messages this feature hears. Each request
 * method fills one PartyRequest row and sends it without waiting; answers arrive as the rows of
 * PartyServerEvent::MESSAGES. The client itself stores no party, so callers pass the type, id or
 * room name each time.
 */
#include "client/party/PartyClient.h"

#include "client/party/PartyRequests.h"

namespace vesko {

// The pointer parameter is taken by value and moved on, so a caller that passes a copy keeps its
// own share of the connection.
PartyClient::PartyClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), PartyServerEvent::MESSAGES, converter) {}

void PartyClient::requestJoinPartyPanel() {
    send(PartyRequest::JOIN_PARTY_PANEL());
}

void PartyClient::requestLeavePartyPanel() {
    send(PartyRequest::LEAVE_PARTY_PANEL());
}

void PartyClient::requestJoinPartyPanelByType(std::string_view type) {
    send(PartyRequest::JOIN_PARTY_PANEL_BY_TYPE(type));
}

void PartyClient::requestLeavePartyPanelByType(std::string_view type) {
    send(PartyRequest::LEAVE_PARTY_PANEL_BY_TYPE(type));
}

void PartyClient::requestPartyList(std::string_view type) {
    send(PartyRequest::PARTY_LIST(type));
}

void PartyClient::requestCreatePartyWithData(std::string_view ne1, std::string_view as1, std::string_view ad1) {
    send(PartyRequest::CREATE_PARTY_WITH_DATA(ne1, as1, ad1));
}

void PartyClient::requestGetUserOpenPartyCount(std::string_view ad1) {
    send(PartyRequest::GET_USER_OPEN_PARTY_COUNT(ad1));
}

void PartyClient::requestRequestInviteUserListToParty(std::string_view ne1) {
    send(PartyRequest::REQUEST_INVITE_USER_LIST_TO_PARTY(ne1));
}

void PartyClient::requestGetPartyHighScoreList(std::string_view ne1) {
    send(PartyRequest::GET_PARTY_HIGH_SCORE_LIST(ne1));
}

// Here the type travels as "ne1" and the second argument as "as1". In the panel and list requests
// "as1" is the type, so do not copy the keys from one to the other.
void PartyClient::requestCreateParty(std::string_view type, std::string_view as1) {
    send(PartyRequest::CREATE_PARTY(type, as1));
}

void PartyClient::requestGetCurrentUserCount() {
    send(PartyRequest::GET_CURRENT_USER_COUNT());
}

void PartyClient::requestGetCurrentParty(int in1) {
    send(PartyRequest::GET_CURRENT_PARTY(in1));
}

void PartyClient::requestJoinParty(int in1) {
    send(PartyRequest::JOIN_PARTY(in1));
}

// Names no party, unlike requestLeaveParty, and is answered by a different row,
// LEAVE_CURRENT_PARTY_OK.
void PartyClient::requestLeaveCurrentParty() {
    send(PartyRequest::LEAVE_CURRENT_PARTY());
}

void PartyClient::requestLeaveParty(std::string_view roomName) {
    send(PartyRequest::LEAVE_PARTY(roomName));
}

void PartyClient::requestJoinPartyRoom(int partyId) {
    send(PartyRequest::JOIN_PARTY_ROOM(partyId));
}

void PartyClient::requestJoinPartyComplete(std::string_view roomName) {
    send(PartyRequest::JOIN_PARTY_COMPLETE(roomName));
}

// Sends the room name only. The event that comes back as PartyServerEvent::PARTY_EVENT has another
// tag, "prt.evt", and carries a record.
void PartyClient::requestPartyEvent(std::string_view roomName) {
    send(PartyRequest::PARTY_EVENT(roomName));
}

} // namespace vesko
