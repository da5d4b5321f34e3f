#include "common/LorvaneConfig.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/gpu/Sprite.h"
#include "support/journey/WorldJourney.h"
#include "ui/buddy/MobileBuddyListItem.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> namesAfterSorting(std::vector<MobileBuddyListItem> list) {
    MobileBuddyListItem::sort(list);
    std::vector<std::string> names;
    for (const auto& item : list)
        names.push_back(item.username());
    return names;
}

MobileBuddyListItem entry(std::string name, int login, int newBuddy = 0) {
    return MobileBuddyListItem(std::move(name), login, newBuddy);
}

TEST(BuddySort, RequestsThenOnlineThenNumbersLargestFirst) {
    EXPECT_THAT(namesAfterSorting({entry("zed", 0), entry("amy", 1), entry("bo", 1, 1), entry("Cal", 0)}),
                ElementsAre("bo", "amy", "Cal", "zed"));
    EXPECT_THAT(namesAfterSorting({entry("7", 0), entry("100", 0), entry("12", 0)}), ElementsAre("100", "12", "7"));
    // Taken as a number, "8a" would be neither larger nor smaller than "8" or "9", yet "9" comes before "8". It
    // follows them, from wherever it starts.
    const std::vector<MobileBuddyListItem> cycle{entry("8", 0), entry("8a", 0), entry("9", 0)};
    EXPECT_THAT(namesAfterSorting(cycle), ElementsAre("9", "8", "8a"));
    EXPECT_THAT(namesAfterSorting({cycle[2], cycle[1], cycle[0]}), ElementsAre("9", "8", "8a"));
    EXPECT_THAT(namesAfterSorting({}), IsEmpty());
}

TEST(BuddySort, ReadsEachNameOnceAndMovesAChangedEntryWhereSortingAgainWould) {
    // The order as it was when every comparison read both names again.
    const auto readEachTime = [](const MobileBuddyListItem& item) {
        const double number = toNumber(item.username());
        const bool isNumber = !std::isnan(number);
        return std::tuple(-item.newBuddy, -item.login, !isNumber, isNumber ? -number : 0.0, toLower(item.username()));
    };
    const auto describe = [](const std::vector<MobileBuddyListItem>& list) {
        std::string text;
        for (const auto& item : list)
            text += fmt::format("{}:{}{} ", item.username(), item.login, item.newBuddy);
        return text;
    };
    const std::vector<std::string_view> pieces{"7",   "07",  "1e3", "-2", " 5",     "0x10",   "Infinity", "NaN", "mia",
                                               "Mia", "zed", "8a",  "",   "\u00C9", "\u00E9", "1.0",      "1",   "-0"};
    std::mt19937 random(31);
    const auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int round = 0; round < 400; ++round) {
        std::vector<MobileBuddyListItem> list;
        for (std::size_t size = pick(30); list.size() < size;) {
            std::string name(pieces[pick(pieces.size())]);
            if (pick(3) == 0)
                name += pieces[pick(pieces.size())];
            list.emplace_back(name, static_cast<int>(pick(2)), pick(6) == 0 ? 1 : 0);
        }
        std::vector<MobileBuddyListItem> expected = list;
        std::ranges::stable_sort(expected, {}, readEachTime);
        MobileBuddyListItem::sort(list);
        ASSERT_EQ(describe(list), describe(expected)) << "round " << round;
        for (int notice = 0; notice < 6 && !list.empty(); ++notice) {
            const std::size_t index = pick(list.size());
            const int login = static_cast<int>(pick(2));
            list[index].login = login;
            expected[index].login = login;
            MobileBuddyListItem::place(list, index);
            std::ranges::stable_sort(expected, {}, readEachTime);
            ASSERT_EQ(describe(list), describe(expected)) << "round " << round << ", notice " << notice;
        }
    }
}

class Buddy : public WorldJourney {
protected:
    void open() {
        tap("btnBuddy");
        require(waitFor("Buddy/btn_close", 5));
        require(waitUntilGone("loadingCover"));
        // Until the chat field has gone, which would take the touches.
        wait(0.3);
    }

    /// The names of the visible cells, in order.
    static std::vector<std::string> cells() {
        std::vector<std::string> names;
        for (int cell = 0; cell < 12; ++cell) {
            const std::string name = "item" + std::to_string(cell);
            if (sees(name))
                names.push_back(textOf(name + "/txt"));
        }
        return names;
    }
    void select(int cell) {
        tap("btn_i" + std::to_string(cell));
        wait(0.1);
    }
    bool portraitShown(int cell) {
        const auto holder = find<Sprite>("item" + std::to_string(cell) + "/mc_img");
        return holder && holder->numChildren() == 1;
    }
    void waitForPortraits(int count) {
        require(waitUntil([&] {
            for (int cell = 0; cell < count; ++cell) {
                if (!portraitShown(cell))
                    return false;
            }
            return true;
        }));
    }
    std::vector<std::string> tagsSent() const {
        std::vector<std::string> tags;
        for (const auto& request : standIn.received())
            tags.push_back(request.tag() + " " + request.attribute("un"));
        return tags;
    }
};

TEST_F(Buddy, RequestsComeFirstAndAreAcceptedOrDeclined) {
    enterWorld();
    auto zuri = standIn.addPlayer("zuri");
    auto finn = standIn.addPlayer("finn");
    zuri->request(devserver::Element("rm.iv").with("bu", "mia"));
    finn->request(devserver::Element("rm.iv").with("bu", "mia"));
    require(waitUntil([] { return LorvaneConfig::i().BUDDY_REQUESTED.size() == 2; }));
    auto poppy = standIn.addPlayer("poppy");
    wait(0.5);

    standIn.clearReceived();
    open();
    EXPECT_THAT(tagsSent(), ElementsAre("ig.ls ", "bu.ls "));
    EXPECT_THAT(cells(), ElementsAre("finn", "zuri", "poppy", "kofi", "Marigoldsparkleberry"));
    EXPECT_TRUE(sees("item0/mc_new"));
    EXPECT_FALSE(sees("item2/mc_new"));
    EXPECT_FALSE(sees("btn_arrow_prev"));
    EXPECT_FALSE(sees("btn_arrow_next"));
    EXPECT_FALSE(sees("btn_accept"));
    waitForPortraits(5);
    EXPECT_TRUE(sees("mc_hint"));
    shot("buddy-list");

    select(1);
    EXPECT_EQ(textOf("txt_buddy"), "zuri");
    EXPECT_FALSE(sees("mc_hint")) << "the hint gives way to the player it points to";
    EXPECT_TRUE(sees("btn_accept"));
    EXPECT_TRUE(sees("btn_decline"));
    EXPECT_FALSE(sees("btn_remove"));
    EXPECT_FALSE(sees("btn_goto"));
    shot("buddy-request");
    standIn.clearReceived();
    tap("btn_accept");
    require(waitForText("User zuri is now your buddy"));
    EXPECT_THAT(tagsSent(), ElementsAre("bu.ac zuri"));
    EXPECT_EQ(zuri.heard("bu.ac.ok").size(), 1);
    EXPECT_FALSE(sees("btn_accept"));
    EXPECT_TRUE(sees("mc_hint"));
    EXPECT_EQ(cells().at(1), "zuri") << "the entry changes only with the next list";

    select(0);
    tap("btn_decline");
    wait(0.2);
    EXPECT_THAT(cells(), ElementsAre("zuri", "poppy", "kofi", "Marigoldsparkleberry"));
    EXPECT_THAT(tagsSent(), ElementsAre("bu.ac zuri")) << "a declined request is not answered";
    EXPECT_THAT(LorvaneConfig::i().BUDDY_REQUESTED, IsEmpty());

    select(2);
    EXPECT_TRUE(sees("btn_remove"));
    shot("buddy-chosen");
    tap("Buddy/btn_close");
    require(waitUntilGone("Buddy/btn_close"));
    EXPECT_TRUE(worldIsFree());

    open();
    EXPECT_THAT(cells(), ElementsAre("poppy", "zuri", "kofi", "Marigoldsparkleberry"));
    poppy->close();
    // Poppy goes offline, and down the list.
    require(waitUntil([] { return cells().back() == "poppy"; }));
    EXPECT_THAT(cells(), ElementsAre("zuri", "kofi", "Marigoldsparkleberry", "poppy"));
}

TEST_F(Buddy, RemovingABuddyWaitsForTheServerAndLeavesTheIgnoreList) {
    enterWorld();
    open();
    EXPECT_THAT(cells(), ElementsAre("kofi", "Marigoldsparkleberry", "poppy"));
    // A player can be a buddy and be ignored as well; the ignore tab keeps that name.
    standIn.push(R"(<ig.ls><il><ig un="kofi"/><ig un="finn"/></il></ig.ls>)");
    waitForPortraits(3);
    select(0);
    standIn.clearReceived();
    tap("btn_remove");
    wait(0.2);
    EXPECT_THAT(tagsSent(), ElementsAre("bu.rm kofi"));
    EXPECT_THAT(cells(), ElementsAre("Marigoldsparkleberry", "poppy"));

    tap("btn1");
    wait(0.2);
    EXPECT_THAT(cells(), ElementsAre("kofi", "finn"));
    EXPECT_FALSE(sees("txt_buddy"));
    waitForPortraits(2);
    select(1);
    EXPECT_TRUE(sees("btn_remove"));
    EXPECT_FALSE(sees("btn_decline"));
    shot("buddy-ignored");
    standIn.clearReceived();
    tap("btn_remove");
    wait(0.2);
    EXPECT_THAT(tagsSent(), ElementsAre("ig.rm finn"));
    EXPECT_THAT(cells(), ElementsAre("kofi"));

    tap("btn0");
    wait(0.2);
    EXPECT_THAT(cells(), ElementsAre("Marigoldsparkleberry", "poppy"));
}

TEST_F(Buddy, TwelveToAPageAndEmptyLists) {
    devserver::Account& mia = *standIn.world().findAccount("mia");
    mia.buddies.clear();
    for (int buddy = 1; buddy <= 13; ++buddy)
        mia.buddies.insert("pal" + std::to_string(buddy < 10 ? 0 : 1) + std::to_string(buddy % 10));
    enterWorld();
    open();
    EXPECT_EQ(cells().size(), 12);
    EXPECT_TRUE(sees("btn_arrow_next"));
    EXPECT_FALSE(sees("btn_arrow_prev"));
    shot("buddy-full-page");

    tap("btn_arrow_next");
    wait(0.1);
    EXPECT_THAT(cells(), ElementsAre("pal13"));
    EXPECT_TRUE(sees("btn_arrow_prev"));
    EXPECT_FALSE(sees("btn_arrow_next"));
    // The last entry goes when the server says so, and its page stays, empty.
    standIn.push(R"(<bu.rm bu="pal13"/>)");
    wait(0.2);
    EXPECT_THAT(cells(), IsEmpty());
    EXPECT_TRUE(sees("btn_arrow_prev"));
    EXPECT_FALSE(sees("mc_empty_add")) << "the list is not empty";
    tap("btn_arrow_prev");
    wait(0.1);
    EXPECT_EQ(cells().size(), 12);

    tap("btn1");
    wait(0.2);
    EXPECT_THAT(cells(), IsEmpty()) << "mia ignores nobody";
    EXPECT_TRUE(sees("mc_empty_remove"));
    EXPECT_FALSE(sees("mc_empty_add"));
    shot("buddy-empty");
}

TEST_F(Buddy, AListThatNeverComesGivesWayToAMessageAndAnEmptyOneSaysSo) {
    standIn.world().findAccount("mia")->buddies.clear();
    enterWorld();
    standIn.ignore("bu.ls");
    tap("btnBuddy");
    require(waitFor("messagePanel/btn", 17));
    EXPECT_FALSE(sees("Buddy"));
    tap("messagePanel/btn");
    require(waitUntilGone("messagePanel"));
    EXPECT_TRUE(worldIsFree());

    standIn.serveAgain("bu.ls");
    open();
    EXPECT_THAT(cells(), IsEmpty());
    EXPECT_TRUE(sees("mc_empty_add"));
    shot("buddy-none");
}

} // namespace
} // namespace vesko
