#pragma once

#include "platform/core/EventDispatcher.h"

namespace vesko {

class UserModuleClient;

/// The player's two balances, as the server last reported them.
///
/// Replies are matched by tag alone, so every holder on a connection hears the answer to any holder's request. A holder
/// stops listening when its screen drops it.
class UserVars final : public EventDispatcher {
public:
    /// Sent after each reply, when both balances are stored.
    static constexpr EventKey<> EVENT_FUND_UPDATE{"event_fund_update"};

    UserVars();
    ~UserVars() override;

    /// Binds the holder to the connection that is current now. It listens there once, however often it is started.
    void start();
    /// Asks for both balances. Does nothing before `start`.
    void update();

    int starBalance() const { return _starBalance; }
    int eCoinBalance() const { return _ecoinBalance; }

private:
    void onBalances(int stars, int eCoins);

    int _starBalance = 0;
    int _ecoinBalance = 0;
    std::unique_ptr<UserModuleClient> _userModuleClient;
};

} // namespace vesko
