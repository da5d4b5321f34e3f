#include "client/register/RegisterClient.h"

#include "client/net/messages/AccountRequests.h"
#include "client/register/RegisterRequests.h"

namespace vesko {

RegisterClient::RegisterClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RegisterServerEvent::MESSAGES, converter) {}

void RegisterClient::requestRegisterCheckUsername(std::string_view userName, std::string_view email) {
    send(ClientRequest::REGISTER_CHECK_USERNAME(userName, email));
}

void RegisterClient::requestRegisterStart() {
    send(ClientRequest::REGISTER_START());
}

void RegisterClient::requestRegisterUserSessionKey(std::string_view userName, std::string_view password, int month,
                                                   int day, int year, std::string_view language, std::string_view email,
                                                   std::string_view gender, std::string_view chatMode,
                                                   std::string_view ad1, const Entity& first, const Entity& second) {
    sendIfComplete(RegisterRequest::REGISTER_USER_SESSION_KEY(userName, password, month, day, year, language, email,
                                                              gender, chatMode, ad1, first, second));
}

} // namespace vesko
