/*
 * Declares three requests, one for both balances together and one for each alone. None returns a
 * value, and the converter defaults to null.
 */
#pragma once

#include "client/net/FeatureClient.h"
#include "client/user/UserModuleServerEvent.h"

namespace vesko {

/// Asks for the player's balances.
class UserModuleClient final : public FeatureClient {
public:
    explicit UserModuleClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestUserGetAllFundBalance();
    void requestUserGetStarBalance();
    void requestUserGetStarCashBalance();
};

} // namespace vesko
