/*
 * The shop dialog is played from the outside: controls are tapped by name, and what the screen
 * shows is compared with the requests that the test server received and the accounts it keeps.
 * openShop() logs in and waits for the first page, pick() chooses a slot, and closeShop() checks
 * that no dialog stays behind and the world can be used again. Some tests replace, hold back or
 * drop an answer of the server to reach the empty, half-drawn and never-loaded states.
 */
#include "devserver/features/Shop.h"
#include "display/TabButton.h"
#include "support/journey/HeldDownload.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public WorldJourney {
protected:
    /// From the start into the shop, with the first page drawn.
    void openShop(const Login& login = MIA) {
        enterWorld(login, GlobalConst::ROOM_SHOP);
        tap("btnShopRoom");
        require(waitUntil([] { return engine().dialogCount() == 1 && sees("ShopTab"); }));
        wait(0.5);
    }

    /// Selects what slot `number` shows, and waits until the clone wears it.
    void pick(int number) {
        // Slots count from 0, so pick(1) presses the second one. The wait matters to callers that
        // read mc_buyInfo right after.
        tap("btn_i" + std::to_string(number));
        wait(1);
    }

    void closeShop() {
        tap("btn_close");
        wait(0.5);
        EXPECT_EQ(engine().dialogCount(), 0);
        EXPECT_TRUE(worldIsFree());
    }

    std::string bought(std::string_view tag) const {
        const auto requests = standIn.received(tag);
        // An empty result means that no such request was sent; otherwise the latest one counts,
        // since a test may buy more than once.
        return requests.empty() ? std::string() : requests.back().attribute("ne2");
    }

    devserver::Account& account(std::string_view name) { return *standIn.world().findAccount(name); }

    /// The slot that shows the item of that name; 8 when none does.
    int slotOf(std::string_view name) const {
        const auto names = slotNames();
        // A miss gives end(), and so the number of names on the page: 8 on a full one, which is
        // one past its last slot.
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }

    // Looks in the inventory that the server keeps, so it proves delivery there and not just a
    // message on the screen.
    bool owns(std::string_view player, std::string_view item) {
        return std::ranges::any_of(account(player).inventory,
                                   [&](const auto& copy) { return copy.item->name == item; });
    }
};

TEST_F(Shop, ABoysCatalogueOpensOnItsFirstTabAndPagesThroughIt) {
    openShop(LEO);
    const auto asked = standIn.received("ct.gt");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].attribute("cn"), devserver::Shop::BOYS_CATALOGUE);
    EXPECT_EQ(textOf("txt_myStar"), "800");
    EXPECT_EQ(textOf("txt_myEcoin"), "10");
    EXPECT_FALSE(sees("mc_buyInfo"));

    // Ten kinds of hair: a full page, then two.
    EXPECT_EQ(slotNames().size(), 8);
    EXPECT_FALSE(sees("mc_empty"));
    EXPECT_FALSE(sees("btn_arrow_prev"));
    shot("shop-hair");
    tap("btn_arrow_next");
    wait(0.5);
    EXPECT_THAT(slotNames(), ElementsAre("Fire Quiff", "Drummer Mop"));
    EXPECT_TRUE(sees("btn_arrow_prev"));
    EXPECT_FALSE(sees("btn_arrow_next"));
    // Two items take slots 0 and 1, so the button of slot 2 must be gone.
    EXPECT_FALSE(sees("btn_i2"));
    shot("shop-hair-2");

    for (const char* tab : {"top", "bottom", "outfits", "costumes", "shoes", "board", "acc"}) {
        tap(std::string("tab_") + tab);
        wait(0.5);
        shot(std::string("shop-") + tab);
    }
    tap("tab_hair");
    wait(0.5);
    EXPECT_THAT(slotNames(), ElementsAre("Fire Quiff", "Drummer Mop")) << "a tab keeps its page";
    closeShop();
}

TEST_F(Shop, BuyingForStarsAndForEcoinsPaysAndDelivers) {
    openShop();
    EXPECT_EQ(textOf("txt_myStar"), "5,000");
    pick(1);
    EXPECT_EQ(textOf("mc_buyInfo/txt_dn"), "Tidy Bob");
    EXPECT_EQ(textOf("mc_buyInfo/txt_star"), "100");
    EXPECT_TRUE(sees("item1/mc_focus"));
    EXPECT_FALSE(sees("item0/mc_focus"));
    shot("shop-chosen");

    tap("btn_buy_star");
    ASSERT_TRUE(waitFor("btn_ok"));
    EXPECT_EQ(bought("ast.bulk.by"), "girl-hair-02");
    // 5,000 less the price of 100, on the screen and in the server's account alike.
    EXPECT_EQ(textOf("txt_myStar"), "4,900");
    EXPECT_EQ(account("mia").stars, 4900);
    EXPECT_TRUE(owns("mia", "girl-hair-02"));
    shot("shop-bought");
    tap("btn_ok");
    wait(0.2);

    // The price is the one of what was bought, even when another item is chosen before the answer comes.
    tap("btn_buy_ecoin");
    // No wait comes before this choice, so the purchase is still unanswered. The request names
    // girl-hair-02 from slot 1 although slot 2 is now chosen.
    pick(2);
    ASSERT_TRUE(waitFor("btn_ok"));
    EXPECT_EQ(bought("ast.bulk.sc.by"), "girl-hair-02");
    EXPECT_EQ(textOf("txt_myEcoin"), "115");
    EXPECT_EQ(account("mia").ecoins, 115);
    tap("btn_ok");
    wait(0.2);
    EXPECT_EQ(engine().dialogCount(), 1);
    closeShop();
}

TEST_F(Shop, ANonMemberIsRefusedMembersItemsForStarsAndEveryoneWhatTheyCannotPay) {
    openShop(LEO);
    // Electric Spikes are for members, and cost more eCoins than Leo has.
    const int spikes = slotOf("Electric Spikes");
    // A full page ends at slot 7, so a missing item has to end the test here.
    ASSERT_LT(spikes, 8);
    EXPECT_TRUE(sees("item" + std::to_string(spikes) + "/mc_pm"));
    pick(spikes);
    tap("btn_buy_star");
    ASSERT_TRUE(waitFor("btn_ok"));
    // The refusal comes without asking the server: no request to buy for stars went out.
    EXPECT_THAT(standIn.received("ast.bulk.by"), IsEmpty());
    shot("shop-members-only");
    tap("btn_ok");
    wait(0.2);

    tap("btn_buy_ecoin");
    ASSERT_TRUE(waitForText("You do not have enough eCoins!"));
    EXPECT_EQ(textOf("txt_myEcoin"), "10");
    EXPECT_TRUE(sees("mc_ecoin"));
    EXPECT_FALSE(sees("mc_star")) << "the notice pictures what is short";
    shot("shop-sorry");
    tap("btn_ok");
    wait(0.2);

    tap("tab_board");
    wait(0.5);
    pick(slotOf("Rocket Board"));
    tap("btn_buy_star");
    ASSERT_TRUE(waitForText("You do not have enough stars!"));
    EXPECT_EQ(textOf("txt_myStar"), "800");
    EXPECT_TRUE(sees("mc_star"));
    EXPECT_FALSE(sees("mc_ecoin"));
    shot("shop-sorry-stars");
    EXPECT_EQ(account("leo").stars, 800);
    // Two answers in a row leave two panels, and closing takes both away with the shop.
    standIn.push(Element("ast.by.nef1q").with("ast", "uni-board-07").with("bal", 800).with("qnt", 1));
    wait(0.2);
    // The notice about the stars was left open, so the shop, that notice and the one for the
    // pushed answer make 3.
    EXPECT_EQ(engine().dialogCount(), 3);
    tap("btn_ok");
    wait(0.2);
    closeShop();
}

TEST_F(Shop, LongNamesFitAndAnEmptyCatalogueShowsNothing) {
    for (auto& item : standIn.world().items)
        item.row.with("dn", "Super Extra Sparkly " + item.row.attribute("dn") + " Deluxe Edition");
    openShop();
    pick(0);
    shot("shop-long-names");
    closeShop();

    // The prepared answer holds a catalogue without items. Opening the shop again asks for the
    // catalogue again, so the answer reaches it on this second visit.
    standIn.refuse("ct.gt", Element("ct.gt.ok").wrap("ct", Element("ct")).toXml());
    tap("btnShopRoom");
    require(waitUntil([] { return engine().dialogCount() == 1 && sees("btn_close"); }));
    wait(0.5);
    EXPECT_THAT(slotNames(), IsEmpty());
    EXPECT_TRUE(sees("mc_empty"));
    EXPECT_FALSE(sees("btn_arrow_prev"));
    EXPECT_FALSE(sees("btn_arrow_next"));
    EXPECT_FALSE(sees("mc_buyInfo"));
    shot("shop-empty");
    closeShop();
}

TEST_F(Shop, TabsStandInTheirOwnOrderWhateverTheCatalogueSays) {
    const auto item = [](const char* name, const char* type) {
        return Element("ast").with("nm", name).with("tp", type).with("dn", name).with("url", "/none.png");
    };
    Element catalogue("ct");
    // The catalogue starts with an accessory and ends with a type that has no tab. The tabs must
    // still stand with top at 0 and acc at 82, and top chosen.
    catalogue.add(item("Drops", "EARR")).add(item("Tee", "SHRT")).add(item("Odd", "XXXX"));
    standIn.refuse("ct.gt", Element("ct.gt.ok").wrap("ct", catalogue).toXml());
    openShop();
    EXPECT_EQ(find("tab_top")->x(), 0);
    EXPECT_EQ(find("tab_acc")->x(), 82);
    EXPECT_TRUE(find<TabButton>("tab_top")->isOn());
    EXPECT_FALSE(find<TabButton>("tab_acc")->isOn());
    EXPECT_FALSE(sees("tab_hair"));
    EXPECT_THAT(slotNames(), ElementsAre("Tee"));
    tap("tab_acc");
    wait(0.5);
    EXPECT_THAT(slotNames(), ElementsAre("Drops")) << "an item of no tab is never shown beside tabs";
}

TEST_F(Shop, ASlotPressedBeforeItsPageIsDrawnChoosesNothing) {
    openShop();
    // The next page waits for the pictures on their way, and the slots still show the page before.
    HeldDownload held("shop");
    tap("tab_bottom");
    wait(0.3);
    // The old label is kept to tell later that the new page has been drawn: the wait below ends
    // once slot 0 reads differently.
    const std::string shown = textOf("item0/txt_dn");
    tap("btn_i0");
    EXPECT_FALSE(sees("mc_buyInfo")) << shown << " is not on the tab chosen";
    EXPECT_FALSE(sees("item0/mc_focus"));

    held.release();
    ASSERT_TRUE(waitUntil([&] { return textOf("item0/txt_dn") != shown; }));
    pick(0);
    EXPECT_EQ(textOf("mc_buyInfo/txt_dn"), textOf("item0/txt_dn"));
    closeShop();
}

TEST_F(Shop, WhatArrivesAfterClosingChangesNothing) {
    openShop();
    tap("tab_top");
    tap("btn_i0");
    tap("btn_close");
    // A balance and a purchase confirmation now come for a shop that is closed. Neither may bring
    // up a panel or take the world away from the player.
    standIn.push(Element("usr.gfb.ok").with("sb", 1).with("scb", 2));
    standIn.push(Element("ast.bulk.by.ok").with("ast", "girl-top-01").with("qnt", 1).with("fb", 1));
    wait(1);
    EXPECT_EQ(engine().dialogCount(), 0);
    EXPECT_TRUE(worldIsFree());

    // Nor does a logout while the shop is still being built leave anything behind.
    tap("btnShopRoom");
    wait(1.5);
    engine().logout();
    ASSERT_TRUE(waitFor("btnLogin"));
    EXPECT_EQ(engine().dialogCount(), 0);
}

TEST_F(Shop, ACatalogueThatNeverComesClosesTheShopAfterAWhile) {
    // The request is left unanswered, so the shop has to give up by itself; the wait below allows
    // it 20 seconds. Confirming the message must free the world too, not just close the panel.
    standIn.ignore("ct.gt");
    enterWorld(MIA, GlobalConst::ROOM_SHOP);
    tap("btnShopRoom");
    ASSERT_TRUE(waitFor("messagePanel", 20));
    tap("messagePanel/btn");
    wait(0.5);
    EXPECT_EQ(engine().dialogCount(), 0);
    EXPECT_TRUE(worldIsFree());
}

} // namespace
} // namespace vesko
