/*
 * Checks the lobby panel of the fashion show: which parties it lists, and in what order it
 * announces a choice and leaves the stage. Each test opens the panel as a dialog, presses its
 * buttons and reads a log shared by the panel's own events and LOADING_SHOW. Every panel event is
 * logged with "open" or "closed", which makes the order of announcing and closing visible.
 */
#include "ShowWidgetTest.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/FashionShowEntry.h"
#include "module/fashionshow/ui/FashionShowPanel.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;

struct LobbyPanel : ShowWidgetTest {
    // Logging of LOADING_SHOW begins only after the panel has opened, so nothing from the opening
    // itself gets into the log.
    std::shared_ptr<FashionShowPanel> open() {
        auto panel = built<FashionShowPanel>();
        engine.showDialog(panel, true, true);
        runFor(0.5);
        panel->addEventListener(EventType::LOBBY_PANEL_CLOSE, &owner, [this] { happened("close"); });
        panel->addEventListener(EventType::HOST_FASHION_SHOW, &owner, [this] { happened("host"); });
        panel->addEventListener(EventType::FSS_JOIN_SHOW, &owner, [this](Event& event) {
            joined = event.data<JoinShowData>()->party;
            happened("join");
        });
        _panel = panel;
        logEvents(EventType::LOADING_SHOW);
        return panel;
    }

    /// What was heard, and whether the panel was still on the stage at that moment.
    void happened(const std::string& what) {
        const auto panel = _panel.lock();
        log.push_back(what + (panel && panel->stage() ? " open" : " closed"));
    }

    // Looks exactly two levels down, at the children of the panel's direct Sprite children,
    // because the rows sit in a container of their own.
    static std::vector<std::shared_ptr<FashionShowEntry>> rows(const FashionShowPanel& panel) {
        std::vector<std::shared_ptr<FashionShowEntry>> found;
        for (const auto& child : panel.children()) {
            if (const auto container = std::dynamic_pointer_cast<Sprite>(child)) {
                for (const auto& row : container->children()) {
                    if (auto entry = std::dynamic_pointer_cast<FashionShowEntry>(row))
                        found.push_back(entry);
                }
            }
        }
        return found;
    }

    std::shared_ptr<Party> joined;
    Weak<FashionShowPanel> _panel;
};

TEST_F(LobbyPanel, ShowsTheFirstFourPartiesInRowsOfItsOwn) {
    const auto panel = open();
    std::vector<std::shared_ptr<Party>> six;
    // The id doubles as the number of users, so the third row must read "3/10". Parties five and
    // six must get no row.
    for (int id = 1; id <= 6; ++id)
        six.push_back(party(id, "host" + std::to_string(id), id, 10));
    panel->setFashionShowList(six);
    runFor(0.5);

    const auto shown = rows(*panel);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->parent()->position(), (Point{20, 48}));
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(shown[index]->position(), (Point{0, 65.0 * index}));
        EXPECT_EQ(shown[index]->party(), six[index]);
        EXPECT_EQ(textIn(*shown[index], "username"), "host" + std::to_string(index + 1));
    }
    EXPECT_EQ(textIn(*shown[2], "numberOfUsers"), "3/10");

    // An empty list clears the rows at once, with no time run in between.
    panel->setFashionShowList({});
    EXPECT_TRUE(rows(*panel).empty());
}

TEST_F(LobbyPanel, AJoinTellsThePartyOfTheLatestListAndThenCloses) {
    const auto panel = open();
    panel->setFashionShowList({party(1, "ann", 1, 10), party(2, "bob", 2, 10)});
    runFor(0.5);
    // Twelve users in a party for ten: the count is shown as it is, and the party can still be
    // joined.
    const auto later = party(7, "cat", 12, 10);
    panel->setFashionShowList({later});
    runFor(0.5);
    ASSERT_EQ(rows(*panel).size(), 1u);
    EXPECT_EQ(textIn(*rows(*panel)[0], "numberOfUsers"), "12/10");

    touchDown(*rows(*panel)[0]->childByName("joinButton"));
    // The listener hears of the join while the panel is still on the stage; only afterwards is it
    // removed.
    EXPECT_THAT(takeLog(), ElementsAre("join open", "LOADING_SHOW"));
    EXPECT_EQ(joined, later);
    EXPECT_EQ(panel->currentParty(), later);
    EXPECT_FALSE(panel->stage());
}

TEST_F(LobbyPanel, ClosesBeforeSayingSoButHostsBeforeClosing) {
    const auto panel = open();
    touchDown(*panel->childByName("closeButton"));
    // The same panel is shown again. Its listeners outlive the closing, so the host event reaches
    // the log without being registered anew.
    engine.showDialog(panel, true, true);
    touchDown(*panel->childByName("hostFashionShow"));
    EXPECT_THAT(takeLog(), ElementsAre("close closed", "LOADING_SHOW", "host open", "LOADING_SHOW"));
    EXPECT_FALSE(panel->stage());
}

} // namespace
} // namespace vesko
