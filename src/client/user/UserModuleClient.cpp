#include "client/user/UserModuleClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload;

UserModuleClient::UserModuleClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), UserModuleServerEvent::MESSAGES, converter) {}

void UserModuleClient::requestUserGetAllFundBalance() {
    send(payload("usr.gfb"));
}

void UserModuleClient::requestUserGetStarBalance() {
    send(payload("usr.gsb"));
}

void UserModuleClient::requestUserGetStarCashBalance() {
    send(payload("usr.gscb"));
}

} // namespace vesko
