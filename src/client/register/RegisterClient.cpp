#include "client/register/RegisterClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload, wire::recordPayload;

RegisterClient::RegisterClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RegisterServerEvent::MESSAGES, converter) {}

void RegisterClient::requestRegisterCheckUsername(std::string_view userName, std::string_view email) {
    send(payload("reg.ck", {{"un", userName}, {"em", email}}));
}

void RegisterClient::requestRegisterStart() {
    send(payload("reg.st"));
}

void RegisterClient::requestRegisterUserSessionKey(std::string_view userName, std::string_view password, int month,
                                                   int day, int year, std::string_view language, std::string_view email,
                                                   std::string_view gender, std::string_view chatMode,
                                                   std::string_view ad1, const Entity& first, const Entity& second) {
    sendIfComplete(recordPayload("reg.ussk",
                                 {{"un", userName},
                                  {"pw", password},
                                  {"dm", month},
                                  {"dd", day},
                                  {"dy", year},
                                  {"la", language},
                                  {"em", email},
                                  {"gn", gender},
                                  {"cm", chatMode},
                                  {"ad1", ad1}},
                                 {&first, &second}));
}

} // namespace vesko
