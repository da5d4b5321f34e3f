/*
 * Sends each balance request as a message without arguments. The balances come back as the
 * messages of UserModuleServerEvent::MESSAGES, the table that the constructor hands to the base
 * class.
 */
#include "client/user/UserModuleClient.h"

#include "client/user/UserModuleRequests.h"

namespace vesko {

UserModuleClient::UserModuleClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), UserModuleServerEvent::MESSAGES, converter) {}

void UserModuleClient::requestUserGetAllFundBalance() {
    send(UserModuleRequest::USER_GET_ALL_FUND_BALANCE());
}

void UserModuleClient::requestUserGetStarBalance() {
    send(UserModuleRequest::USER_GET_STAR_BALANCE());
}

void UserModuleClient::requestUserGetStarCashBalance() {
    send(UserModuleRequest::USER_GET_STAR_CASH_BALANCE());
}

} // namespace vesko
