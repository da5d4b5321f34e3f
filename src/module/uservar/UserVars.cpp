/*
 * Asks for the balances through a client made in `start`, keeps the reply and tells its listeners.
 * With no connection at that time there is no client, and `update` stays without effect.
 */
#include "module/uservar/UserVars.h"

#include "client/user/UserModuleClient.h"
#include "shell/VeskoEngine.h"

namespace vesko {

UserVars::UserVars() = default;
UserVars::~UserVars() = default;

void UserVars::start() {
    const auto connection = VeskoEngine::i().client();
    if (!connection)
        return;
    _userModuleClient = std::make_unique<UserModuleClient>(connection);
    // Removed first, so that a repeated start does not handle each reply twice.
    _userModuleClient->removeListener(UserModuleServerEvent::USER_GET_ALL_FUND_BALANCE, this, &UserVars::onBalances);
    _userModuleClient->addListener(UserModuleServerEvent::USER_GET_ALL_FUND_BALANCE, this, &UserVars::onBalances);
}

void UserVars::update() {
    if (_userModuleClient)
        _userModuleClient->requestUserGetAllFundBalance();
}

void UserVars::onBalances(int stars, int eCoins) {
    _starBalance = stars;
    _ecoinBalance = eCoins;
    dispatchEvent(EVENT_FUND_UPDATE);
}

} // namespace vesko
