#include "client/register/RegisterInviteClient.h"

#include "client/register/RegisterInviteRequests.h"

namespace vesko {

RegisterInviteClient::RegisterInviteClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RegisterInviteServerEvent::MESSAGES, converter) {}

void RegisterInviteClient::requestRegisterInviteFindList(std::string_view ne1) {
    send(RegisterInviteRequest::REGISTER_INVITE_FIND_LIST(ne1));
}

void RegisterInviteClient::requestRegisterInviteCheckUser(std::string_view inviterName) {
    send(RegisterInviteRequest::REGISTER_INVITE_CHECK_USER(inviterName));
}

void RegisterInviteClient::requestRegisterInviteFindUserInvitationId(std::string_view ne1) {
    send(RegisterInviteRequest::REGISTER_INVITE_FIND_USER_INVITATION_ID(ne1));
}

void RegisterInviteClient::requestRegisterInviteCountInvitation(std::string_view ne1) {
    send(RegisterInviteRequest::REGISTER_INVITE_COUNT_INVITATION(ne1));
}

void RegisterInviteClient::requestRegisterInviteReward() {
    send(RegisterInviteRequest::REGISTER_INVITE_REWARD());
}

} // namespace vesko
