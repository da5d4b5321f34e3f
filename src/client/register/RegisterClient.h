#pragma once

#include "client/net/FeatureClient.h"
#include "client/register/RegisterServerEvent.h"

namespace vesko {

/// Asks whether a user name and an e-mail address may be used for a new account.
class RegisterClient final : public FeatureClient {
public:
    explicit RegisterClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestRegisterCheckUsername(std::string_view userName, std::string_view email);
    void requestRegisterStart();
    void requestRegisterUserSessionKey(std::string_view userName, std::string_view password, int month, int day,
                                       int year, std::string_view language, std::string_view email,
                                       std::string_view gender, std::string_view chatMode, std::string_view ad1,
                                       const Entity& first, const Entity& second);
};

} // namespace vesko
