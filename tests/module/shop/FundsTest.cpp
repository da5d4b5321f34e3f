/*
 * Two balance holders on one connection must each store a server reply and announce it once, no
 * matter which of them asked. Before start() a request goes nowhere and the balances stay 0. Once
 * both are started, a single update() fills the two of them, and a reply that nobody asked for is
 * taken in too.
 */
#include "module/uservar/UserVars.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::IsEmpty;

class Funds : public WorldJourney {
protected:
    /// A holder that counts its announcements.
    struct Holder {
        std::shared_ptr<UserVars> funds = std::make_shared<UserVars>();
        std::shared_ptr<int> heard = std::make_shared<int>(0);

        Holder() {
            funds->addEventListener(UserVars::EVENT_FUND_UPDATE, funds.get(), [heard = heard] { ++*heard; });
        }
    };
};

TEST_F(Funds, EveryHolderOnTheConnectionStoresEachReplyOnce) {
    enterWorld();
    Holder shop;
    Holder card;
    shop.funds->update();
    wait(0.1);
    EXPECT_THAT(standIn.received("usr.gfb"), IsEmpty()) << "not started";
    EXPECT_EQ(shop.funds->starBalance(), 0);
    EXPECT_EQ(shop.funds->eCoinBalance(), 0);

    shop.funds->start();
    card.funds->start();
    // Starting twice must not listen twice: one reply has to leave the count at 1, not 2.
    card.funds->start();
    standIn.world().findAccount("mia")->stars = 1500;
    standIn.world().findAccount("mia")->ecoins = 20;
    shop.funds->update();
    wait(0.1);
    EXPECT_EQ(standIn.received("usr.gfb").size(), 1);
    for (const Holder* holder : {&shop, &card}) {
        EXPECT_EQ(holder->funds->starBalance(), 1500);
        EXPECT_EQ(holder->funds->eCoinBalance(), 20);
        EXPECT_EQ(*holder->heard, 1);
    }

    standIn.push(Element("usr.gfb.ok").with("sb", 7));
    wait(0.1);
    EXPECT_EQ(card.funds->starBalance(), 7);
    EXPECT_EQ(card.funds->eCoinBalance(), 0) << "an absent balance reads 0";
    EXPECT_EQ(*card.heard, 2);
}

} // namespace
} // namespace vesko
