#pragma once

#include "client/net/FeatureClient.h"
#include "client/register/RegisterInviteServerEvent.h"

namespace vesko {

/// Asks about the player who invited a new one, and about invitations.
class RegisterInviteClient final : public FeatureClient {
public:
    explicit RegisterInviteClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestRegisterInviteFindList(std::string_view ne1);
    void requestRegisterInviteCheckUser(std::string_view inviterName);
    void requestRegisterInviteFindUserInvitationId(std::string_view ne1);
    void requestRegisterInviteCountInvitation(std::string_view ne1);
    void requestRegisterInviteReward();
};

} // namespace vesko
