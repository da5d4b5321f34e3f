#include "client/entity/User.h"
#include "display/TabButton.h"
#include "support/journey/HeldDownload.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Inventory : public WorldJourney {
protected:
    void openInventory() {
        tap("btnInventory");
        // A dialog can be open before its contents have come; the Sort strip shows only once the
        // wardrobe has arrived, so both are waited for.
        require(waitUntil([] { return engine().dialogCount() == 1 && sees("Sort"); }));
        wait(0.5);
    }

    void closeInventory() {
        tap("btn_close");
        wait(0.5);
        EXPECT_EQ(engine().dialogCount(), 0);
        EXPECT_TRUE(worldIsFree());
    }

    /// Taps a tab of one of the strips: "Tab", "CType", "AType" or "Sort".
    void choose(std::string_view strip, int number) {
        tap(std::string(strip) + "/btn" + std::to_string(number));
        wait(0.5);
    }

    // False for a tab that is absent as well as for one that is off.
    static bool isOn(std::string_view strip, int number) {
        const auto tab = find<TabButton>(std::string(strip) + "/btn" + std::to_string(number));
        return tab && tab->isOn();
    }

    /// The names of the items in a look that the client sent or was sent.
    static std::vector<std::string> itemsOf(const Element& avatar) {
        std::vector<std::string> names;
        for (const Element& copy : avatar.children())
            names.push_back(copy.child("ast").attribute("nm"));
        return names;
    }

    static std::vector<std::string> wornBy(std::string_view name) {
        std::vector<std::string> names;
        // Reads the client's own model of the avatar, which must be in the room and have its user
        // and look; after a save, wait until it has loaded again.
        for (const auto& copy : avatarOf(name)->user()->avatar->userAssetsList)
            names.push_back(copy->asset->name.value_or(""));
        return names;
    }

    devserver::Account& account(std::string_view name) { return *standIn.world().findAccount(name); }
};

TEST_F(Inventory, TabsKindsOrdersAndPagesAreRememberedForOneOpening) {
    enterWorld();
    openInventory();
    EXPECT_TRUE(isOn("Tab", 0));
    EXPECT_TRUE(isOn("Sort", 0));
    EXPECT_FALSE(sees("CType"));
    // The worn hair stands behind what is in the wardrobe, and the newest comes first.
    EXPECT_THAT(slotNames(), ElementsAre("Candyfloss Bunches", "Golden Waves", "Bouncy Bunches"));
    EXPECT_FALSE(sees("mc_empty"));
    shot("inventory-hair");

    choose("Tab", 3);
    EXPECT_TRUE(sees("AType"));
    EXPECT_TRUE(isOn("AType", 1)) << "extras open on faces";
    EXPECT_THAT(slotNames(), ElementsAre("Bookworm Glasses"));
    shot("inventory-face");
    // Kind 1, the faces, was pictured just above, so it is left out.
    for (int kind : {0, 2, 3}) {
        choose("AType", kind);
        shot("inventory-acc-" + std::to_string(kind));
    }

    choose("Tab", 1);
    EXPECT_TRUE(isOn("CType", 0)) << "clothes open on tops";
    EXPECT_FALSE(sees("AType"));
    EXPECT_THAT(slotNames(), ElementsAre("Pop Star Jacket", "Snow Day Jumper", "Cosy Lilac Hoodie", "Buttercup Blouse",
                                         "Rainbow Tee", "Sweetheart Tee"));
    shot("inventory-top");
    choose("Sort", 3);
    EXPECT_EQ(slotNames().front(), "Pop Star Jacket") << "luxury first";
    // Order 0 is newest first, 2 limited first and 3 luxury first. The jacket leads under both 0
    // and 3, while the jumper leads under 2, which lets the later checks recognise that this order
    // was kept.
    choose("Sort", 2);
    EXPECT_EQ(slotNames().front(), "Snow Day Jumper") << "limited first";
    shot("inventory-top-limited");
    for (int kind = 1; kind < 5; ++kind) {
        choose("CType", kind);
        shot("inventory-clothes-" + std::to_string(kind));
    }
    EXPECT_TRUE(isOn("Sort", 0)) << "each kind has an order of its own";

    // Back on tops, order 2 is still set although the other kinds stood at 0. The same must hold
    // after a visit to another tab, but not after the dialog is closed and reopened.
    choose("CType", 0);
    EXPECT_TRUE(isOn("Sort", 2));
    choose("Tab", 2);
    shot("inventory-board");
    choose("Tab", 1);
    EXPECT_TRUE(isOn("CType", 0));
    EXPECT_EQ(slotNames().front(), "Snow Day Jumper");
    closeInventory();

    openInventory();
    EXPECT_TRUE(isOn("Tab", 0));
    closeInventory();
}

TEST_F(Inventory, ManyCopiesShowOnceWithTheirCountAndPagesHoldEight) {
    // Two more copies of a hair that mia already has make the 3 on its badge. The seven other
    // hairs below bring the list to ten different items: eight on the first page and two on the
    // second.
    for (int copy = 0; copy < 2; ++copy)
        account("mia").inventory.push_back(standIn.world().issue("girl-hair-01"));
    for (const char* hair : {"girl-hair-02", "girl-hair-04", "girl-hair-05", "girl-hair-06", "girl-hair-07",
                             "girl-hair-09", "girl-hair-10"})
        account("mia").inventory.push_back(standIn.world().issue(hair));
    enterWorld();
    openInventory();
    const auto names = slotNames();
    ASSERT_EQ(names.size(), 8);
    // The slot is looked up by name, so the badge check does not depend on the order. A missing
    // name would give 8, a slot that does not exist, and the badge check would fail.
    const auto bunches = std::ranges::find(names, "Bouncy Bunches") - names.begin();
    const std::string badge = "item" + std::to_string(bunches) + "/mc_cnt";
    ASSERT_TRUE(sees(badge));
    EXPECT_EQ(textOf(badge + "/txt"), "3");
    EXPECT_TRUE(sees("btn_arrow_next"));
    EXPECT_FALSE(sees("btn_arrow_prev"));
    shot("inventory-counted");

    // The first slot of the next page shows an item whose picture never comes, and it must not keep the last one.
    standIn.withhold("/rp/female/HAIR/girl-hair-08.png");
    const auto pictureIn = [](int slot) {
        const auto holder = find<Sprite>("item" + std::to_string(slot) + "/mc_preview");
        return holder && !holder->children().empty();
    };
    EXPECT_TRUE(pictureIn(0));
    tap("btn_arrow_next");
    wait(0.5);
    EXPECT_THAT(slotNames(), ElementsAre("Candyfloss Bunches", "Golden Waves"));
    EXPECT_FALSE(pictureIn(0));
    // The neighbour's picture has arrived within the same wait, so the empty first slot is not
    // just a matter of too little time.
    EXPECT_TRUE(pictureIn(1));
    EXPECT_FALSE(sees("btn_arrow_next"));
    EXPECT_FALSE(sees("btn_i2"));
    shot("inventory-page-2");
    closeInventory();
}

TEST_F(Inventory, AnArrowPressedBeforeItsPageIsDrawnPagesTheListChosen) {
    // Seven hairs on top of the three she has make ten, enough for a second page and so for the
    // arrow.
    for (const char* hair : {"girl-hair-02", "girl-hair-04", "girl-hair-05", "girl-hair-06", "girl-hair-07",
                             "girl-hair-09", "girl-hair-10"})
        account("mia").inventory.push_back(standIn.world().issue(hair));
    enterWorld();
    openInventory();
    ASSERT_TRUE(sees("btn_arrow_next"));
    // The tops wait for the pictures on their way, while the page of hair with its arrow still shows.
    HeldDownload held("inventory");
    choose("Tab", 1);
    // The arrow on screen belongs to the hair, but the tap has to count for the tops already
    // chosen. They have no second page, so the tap must change nothing.
    tap("btn_arrow_next");
    held.release();
    ASSERT_TRUE(awaitDownloads());
    wait(0.5);
    EXPECT_EQ(slotNames().size(), 6) << "the six tops fit on one page";
    EXPECT_FALSE(sees("btn_arrow_prev"));
    closeInventory();
}

TEST_F(Inventory, ANonMemberCannotWearMembersItemsBoughtWithStars) {
    auto& leo = account("leo");
    leo.inventory.clear();
    leo.inventory.push_back(standIn.world().issue("boy-hair-08"));
    leo.inventory.push_back(standIn.world().issue("boy-hair-09"));
    // Applies to the hair pushed last, boy-hair-09, which as the newest also takes slot 0. The
    // other one keeps the default purchase type and is shown at half strength in slot 1.
    leo.inventory.back().purchaseType = 1;
    enterWorld(LEO);
    openInventory();
    ASSERT_THAT(slotNames(), ElementsAre("Fire Quiff", "Electric Spikes", "Curly Top"));
    EXPECT_EQ(find("item0/mc_preview")->alpha(), 1) << "bought with eCoins";
    EXPECT_EQ(find("item1/mc_preview")->alpha(), 0.5);
    EXPECT_TRUE(sees("item0/mc_ecoin"));
    EXPECT_TRUE(sees("item0/mc_lux"));
    // With both signs showing they stand side by side, 20 apart, instead of covering each other.
    EXPECT_EQ(find("item0/mc_lux")->x(), 13);
    EXPECT_EQ(find("item0/mc_ecoin")->x(), 33);

    tap("btn_i1");
    wait(1);
    EXPECT_THAT(wornBy("leo"), Not(Contains("boy-hair-08")));
    tap("btn_i0");
    wait(1);
    choose("Tab", 3);
    EXPECT_THAT(slotNames(), IsEmpty());
    EXPECT_TRUE(sees("mc_empty"));
    EXPECT_FALSE(sees("AType/btn3")) << "earrings are for girls";
    EXPECT_FALSE(sees("btn_arrow_next"));
    shot("inventory-empty");
    closeInventory();
    EXPECT_THAT(itemsOf(standIn.received("ava.sv").back().child("ava")), Contains("boy-hair-09"));
}

TEST_F(Inventory, WhatWasBoughtIsPutOnAndSeenByTheRoom) {
    // Done before the client enters, so the shop and the wardrobe both get the long names and can
    // be checked for showing them in full.
    for (auto& item : standIn.world().items)
        item.row.with("dn", "Super Sparkly " + item.row.attribute("dn") + " Deluxe Edition");
    enterWorld(MIA, GlobalConst::ROOM_SHOP);
    auto pip = meet("pip");
    tap("btnShopRoom");
    require(waitUntil([] { return engine().dialogCount() == 1 && sees("ShopTab"); }));
    tap("tab_top");
    wait(0.5);
    tap("btn_i3");
    wait(1);
    ASSERT_EQ(textOf("mc_buyInfo/txt_dn"), "Super Sparkly Candy Stripes Deluxe Edition");
    tap("btn_buy_star");
    ASSERT_TRUE(waitFor("btn_ok"));
    tap("btn_ok");
    tap("btn_close");
    require(waitUntil(worldIsFree));

    openInventory();
    choose("Tab", 1);
    EXPECT_EQ(textOf("item0/txt_dn"), "Super Sparkly Candy Stripes Deluxe Edition") << "the newest first";
    shot("inventory-long-names");
    tap("btn_i0");
    wait(1);
    closeInventory();
    // The count covers the whole visit, the shop included: buying alone saves no look, and closing
    // the wardrobe saves it once.
    ASSERT_EQ(standIn.received("ava.sv").size(), 1);
    EXPECT_THAT(itemsOf(standIn.received("ava.sv")[0].child("ava")), Contains("girl-top-04"));
    // What pip hears has the look two usr elements deep, unlike the request, where ava is a direct
    // child.
    EXPECT_THAT(itemsOf(pip.heard("ava.up").back().child("usr").child("usr").child("ava")), Contains("girl-top-04"));
    // The new look may still be loading when the dialog closes, and wornBy needs an avatar that is
    // there.
    require(waitUntil([] { return avatarOf("mia") && avatarOf("mia")->loaded(); }));
    EXPECT_THAT(wornBy("mia"), Contains("girl-top-04"));

    // Opened again at once, the wardrobe starts from the new look, and saves it again unchanged.
    openInventory();
    closeInventory();
    EXPECT_THAT(itemsOf(standIn.received("ava.sv").back().child("ava")), Contains("girl-top-04"));
}

TEST_F(Inventory, ALogoutClosesItInAnyState) {
    enterWorld();
    openInventory();
    // The first logout comes with an item tapped and nothing saved yet.
    tap("btn_i0");
    engine().logout();
    ASSERT_TRUE(waitFor("btnLogin"));
    EXPECT_EQ(engine().dialogCount(), 0);

    logIn();
    tap("btnEnter");
    waitInRoom();
    tap("btnInventory");
    // The second logout skips openInventory, whose checks would insist on a finished dialog, and
    // comes a fixed time after the tap, whatever has been reached by then.
    wait(1.2);
    engine().logout();
    ASSERT_TRUE(waitFor("btnLogin"));
    EXPECT_EQ(engine().dialogCount(), 0);
}

TEST_F(Inventory, AWardrobeThatTheServerNeverSendsGivesUpAndGivesTheWorldBack) {
    // The request for the wardrobe goes unanswered, so the dialog has to give up by itself. Once
    // its message is dismissed, no dialog may be left holding the world.
    standIn.ignore("us.gt.in");
    enterWorld();
    tap("btnInventory");
    ASSERT_TRUE(waitFor("messagePanel", 20));
    EXPECT_FALSE(sees("Sort"));
    tap("messagePanel/btn");
    wait(0.5);
    EXPECT_EQ(engine().dialogCount(), 0);
    EXPECT_TRUE(worldIsFree());
    EXPECT_THAT(standIn.received("ava.sv"), IsEmpty()) << "nothing could be tried on";
}

} // namespace
} // namespace vesko
