#include "client/party/PartyClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

PartyClient::PartyClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), PartyServerEvent::MESSAGES, converter) {}

void PartyClient::requestJoinPartyPanel() {
    send(payload("pr.jn.pp"));
}

void PartyClient::requestLeavePartyPanel() {
    send(payload("pr.lv.pp"));
}

void PartyClient::requestJoinPartyPanelByType(std::string_view type) {
    send(payload("pr.jn.pp.ty", {{"as1", type}}));
}

void PartyClient::requestLeavePartyPanelByType(std::string_view type) {
    send(payload("pr.lv.pp.ty", {{"as1", type}}));
}

void PartyClient::requestPartyList(std::string_view type) {
    send(payload("pr.ls", {{"as1", type}}));
}

void PartyClient::requestCreatePartyWithData(std::string_view ne1, std::string_view as1, std::string_view ad1) {
    send(payload("pr.crwd", {{"ne1", ne1}, {"as1", as1}, {"ad1", ad1}}));
}

void PartyClient::requestGetUserOpenPartyCount(std::string_view ad1) {
    send(payload("pr.gopcl", {{"ad1", ad1}}));
}

void PartyClient::requestRequestInviteUserListToParty(std::string_view ne1) {
    send(payload("pr.inv", {{"ne1", ne1}}));
}

void PartyClient::requestGetPartyHighScoreList(std::string_view ne1) {
    send(payload("pr.gths", {{"ne1", ne1}}));
}

void PartyClient::requestCreateParty(std::string_view type, std::string_view as1) {
    send(payload("pr.cr", {{"ne1", type}, {"as1", as1}}));
}

void PartyClient::requestGetCurrentUserCount() {
    send(payload("pr.cr.gcnt"));
}

void PartyClient::requestGetCurrentParty(int in1) {
    send(payload("pr.cr.pt", {{"in1", in1}}));
}

void PartyClient::requestJoinParty(int in1) {
    send(payload("pr.jn", {{"in1", in1}}));
}

void PartyClient::requestLeaveCurrentParty() {
    send(payload("pr.cr.lv"));
}

void PartyClient::requestLeaveParty(std::string_view roomName) {
    send(payload("pr.lv", {{"rn", roomName}}));
}

void PartyClient::requestJoinPartyRoom(int partyId) {
    send(payload("pr.jn.rm", {{"in1", partyId}}));
}

void PartyClient::requestJoinPartyComplete(std::string_view roomName) {
    send(payload("pr.jn.cmp", {{"rn", roomName}}));
}

void PartyClient::requestPartyEvent(std::string_view roomName) {
    send(payload("pr.evt", {{"rn", roomName}}));
}

} // namespace vesko
