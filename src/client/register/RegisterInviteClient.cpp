#include "client/register/RegisterInviteClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

RegisterInviteClient::RegisterInviteClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RegisterInviteServerEvent::MESSAGES, converter) {}

void RegisterInviteClient::requestRegisterInviteFindList(std::string_view ne1) {
    send(payload("register.invite.find.list", {{"ne1", ne1}}));
}

void RegisterInviteClient::requestRegisterInviteCheckUser(std::string_view inviterName) {
    send(payload("register.invite.chk.usr", {{"ne1", inviterName}}));
}

void RegisterInviteClient::requestRegisterInviteFindUserInvitationId(std::string_view ne1) {
    send(payload("register.invite.find.uiid", {{"ne1", ne1}}));
}

void RegisterInviteClient::requestRegisterInviteCountInvitation(std::string_view ne1) {
    send(payload("register.invite.cnt.iv", {{"ne1", ne1}}));
}

void RegisterInviteClient::requestRegisterInviteReward() {
    send(payload("register.invite.rw"));
}

} // namespace vesko
