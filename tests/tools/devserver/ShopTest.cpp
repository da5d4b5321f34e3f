#include "devserver/features/Shop.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInShop : public testing::Test {
protected:
    /// The tag of the answer to a purchase; empty without one.
    std::string buy(StandIn::Player& player, const char* tag, std::string_view catalogue, std::string_view item) {
        static constexpr const char* ANSWERS[] = {"ast.bulk.by.ok", "ast.by.unpm", "ast.by.nef1q", "ast.sc.bulk.by.ok",
                                                  "ast.sc.by.nef1q"};
        std::map<std::string, std::size_t> before;
        for (const char* answer : ANSWERS)
            before[answer] = player.heard(answer).size();
        player->request(Element(tag).with("ne1", catalogue).with("ne2", item).with("in1", 1));
        standIn.step();
        for (const char* answer : ANSWERS) {
            if (player.heard(answer).size() > before[answer])
                return answer;
        }
        return {};
    }

    static std::vector<std::string> namesOf(const std::vector<devserver::OwnedItem>& copies) {
        std::vector<std::string> names;
        for (const auto& copy : copies)
            names.push_back(copy.item->name);
        return names;
    }

    Element look(const std::vector<std::pair<int, std::string>>& copies) {
        Element avatar("ava");
        for (const auto& [id, name] : copies)
            avatar.add(Element("ust").with("id", id).add(Element("ast").with("nm", name)));
        return Element("ava.sv").add(std::move(avatar));
    }

    StandIn standIn;
};

TEST_F(StandInShop, SellsMembersItemsToOthersOnlyForEcoinsAndOnlyFromTheirOwnCatalogue) {
    auto leo = standIn.addPlayer("leo", "Uptown");
    auto& account = *standIn.world().findAccount("leo");
    account.ecoins = 100;
    constexpr auto BOYS = devserver::Shop::BOYS_CATALOGUE;
    std::ranges::find(standIn.world().items, "boy-hair-10", &devserver::Item::name)->row.with("ecp", 0);

    EXPECT_EQ(buy(leo, "ast.bulk.by", BOYS, "boy-hair-08"), "ast.by.unpm");
    EXPECT_EQ(buy(leo, "ast.bulk.sc.by", BOYS, "boy-hair-08"), "ast.sc.bulk.by.ok");
    EXPECT_EQ(account.ecoins, 84);
    EXPECT_EQ(buy(leo, "ast.bulk.by", BOYS, "girl-hair-01"), "") << "not sold in this catalogue";
    EXPECT_EQ(buy(leo, "ast.bulk.sc.by", BOYS, "boy-hair-10"), "ast.sc.by.nef1q")
        << "without an eCoin price, 120 as for stars";
    EXPECT_EQ(account.ecoins, 84);
    EXPECT_EQ(namesOf(account.inventory).back(), "boy-hair-08");
    EXPECT_EQ(account.inventory.back().purchaseType, 1);
}

TEST_F(StandInShop, PricesEveryItemOnSaleInEcoinsAtAboutATwentiethOfItsStars) {
    for (const devserver::Item& item : standIn.world().items) {
        if (!item.row.flag("shop"))
            continue;
        const int stars = item.row.number("pr");
        EXPECT_NEAR(item.row.number("ecp"), stars / 20.0, 1) << item.name << " costs " << stars << " stars";
    }
}

TEST_F(StandInShop, ASavedLookWearsOnlyWhatIsOwnedAndTellsTheRoom) {
    auto leo = standIn.addPlayer("leo", "Uptown");
    auto pip = standIn.addPlayer("pip", "Uptown");
    auto& account = *standIn.world().findAccount("leo");
    const int wornHair = account.worn[0].id;
    const int ownedTop = account.inventory[1].id;
    ASSERT_EQ(account.inventory[1].item->name, "boy-top-01");
    std::erase_if(account.worn, [](const auto& copy) { return copy.item->name == "boy-shoes-01"; });

    leo->request(
        look({{wornHair, "boy-hair-02"}, {ownedTop, "boy-top-01"}, {9001, "boy-shoes-01"}, {9002, "boy-top-12"}}));
    standIn.step();
    EXPECT_THAT(namesOf(account.worn), ElementsAre("boy-hair-02", "boy-top-01", "boy-shoes-01"))
        << "the shoes are a fallback, and the jacket is not his";
    EXPECT_EQ(std::ranges::count(namesOf(account.inventory), "boy-top-02"), 1) << "what came off is kept";
    ASSERT_EQ(pip.heard("ava.up").size(), 1);
    EXPECT_EQ(pip.heard("ava.up")[0].attribute("ri"), "Uptown");

    leo->request(look({{wornHair, "boy-hair-02"}}));
    standIn.step();
    EXPECT_THAT(namesOf(account.worn), ElementsAre("boy-hair-02"));
    EXPECT_EQ(std::ranges::count(namesOf(account.inventory), "boy-shoes-01"), 0) << "a fallback is nobody's to keep";
    EXPECT_EQ(std::ranges::count(namesOf(account.inventory), "boy-top-01"), 1);
    EXPECT_THAT(leo.heard("ava.sv.ok").size(), 2);
    EXPECT_THAT(standIn.received("ava.sv"), IsEmpty()) << "scripted players are not clients";
}

} // namespace
} // namespace vesko
