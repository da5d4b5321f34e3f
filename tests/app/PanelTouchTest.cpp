#include "client/entity/Room.h"
#include "module/Screens.h"
#include "module/ui/ChatBar.h"
#include "module/ui/MainUI.h"
#include "module/world/WorldLayer.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "support/journey/ScreenTour.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::IsEmpty;

/// Longer than any screen takes to come up behind its cover after a tap, settings and the wardrobe included.
constexpr double LONGER_THAN_AN_OPENING = 2;
/// What the room or another screen would have been asked for, had a tap gone through.
constexpr std::array TOLD_THE_SERVER{"rm.us.mv", "rm.ch", "rm.usr.em", "bu.ls", "ig.ls", "us.gt.in"};

class PanelTouch : public ScreenTour {
protected:
    struct Place {
        std::string name;
        Point point;
    };

    struct Panel {
        std::string_view name;
        std::string_view room;
        void (*open)(PanelTouch& journey);
        /// Stands on the panel while it is open.
        std::string_view shown;
        /// Tapped in turn to close it and whatever it was opened from.
        std::vector<std::string_view> closers;
        /// The ID phone's card is no dialog: it lies at the top, clear of the HUD, and the room stays open around it.
        bool dialog = true;
    };

    static const std::vector<Panel>& panels() {
        static const std::vector<Panel> all{
            {"buddies",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tap("btnBuddy"); },
             "Buddy/btn_close",
             {"Buddy/btn_close"}},
            {"ID phone",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tapOwnAvatar(); },
             "MyIDFone/btn_close",
             {"MyIDFone/btn_close"},
             false},
            {"settings",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tap("btnSetting"); },
             "btn_save",
             {"btn_cancel"}},
            {"wardrobe",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tap("btnInventory"); },
             "btn_close",
             {"btn_close"}},
            {"map",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tap("btnMap"); },
             "worldMap/btnClose",
             {"worldMap/btnClose"}},
            {"game list",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.tap("btnPlayGames"); },
             "gameList/btnClose",
             {"gameList/btnClose"}},
            {"word game ranking",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) {
                 j.tap("btnPlayGames");
                 j.require(j.waitFor("btnRanking", 5));
                 j.wait(0.6);
                 j.tap("btnRanking");
             },
             "rankingPanel/btnClose",
             {"rankingPanel/btnClose", "gameList/btnClose"}},
            {"show lobby",
             GlobalConst::ROOM_GAMECENTER,
             [](PanelTouch& j) { j.openShowLobby(); },
             "hostFashionShow",
             {"closeButton"}},
            {"shop", GlobalConst::ROOM_SHOP, [](PanelTouch& j) { j.tap("btnShopRoom"); }, "ShopTab", {"btn_close"}},
        };
        return all;
    }

    void tapOwnAvatar() {
        const Point feet = placeOf(screens::selfAvatar()->name());
        tap(feet.x, feet.y - 50);
    }

    /// Where the HUD's controls stand in the room, and the spots near the panels' bottom edge that the players found.
    std::vector<Place> hudPlaces() {
        std::vector<Place> places;
        for (const char* control : {"btnMap", "btnInventory", "btnBuddy", "btnSetting", "btnSend", "btnEmotes", "chat"})
            places.push_back({control, boxOf(control).center()});
        places.push_back({"map's bottom edge", {130, 728}});
        places.push_back({"wardrobe's bottom edge", {210, 728}});
        places.push_back({"settings' bottom edge", {880, 718}});
        return places;
    }

    /// Spots near the foot of the card, where a finger lands on the card's own pictures and must go no further.
    static std::vector<Place> cardPlaces() {
        const Rect card = boxOf("MyIDFone");
        return {{"card's left", {card.x + 30, card.y + card.height - 25}},
                {"card's middle", {card.center().x, card.y + card.height - 25}},
                {"card's right", {card.x + card.width - 30, card.y + card.height - 25}}};
    }

    /// Null when a shown native field takes a finger that lands there; else the stage's topmost object, or the stage.
    static const DisplayObject* landsOn(Point point) {
        for (const auto& field : runtime().overlay().shownFields()) {
            if (runtime().overlay().boxOf(*field).contains(point))
                return nullptr;
        }
        return runtime().stage().hitTest(point);
    }

    static bool beneathPanels(const DisplayObject* target) {
        const auto hud = engine().mainUI();
        const auto world = screens::world();
        return !target || target == &runtime().stage() || (hud && hud->contains(target)) ||
               (world && world->contains(target)) || screens::worldLayer()->contains(target);
    }

    void expectNothingBeneathTakes(const Panel& panel, const Place& place) {
        SCOPED_TRACE(place.name);
        const std::size_t dialogs = engine().dialogCount();
        const bool covered = sees("loadingCover");
        EXPECT_FALSE(beneathPanels(landsOn(place.point)));
        standIn.clearReceived();
        tap(place.point.x, place.point.y);
        // Over a dialog, the chat field is gone, and the key that would start a line reaches nothing.
        if (panel.dialog)
            press(Key::Enter);
        wait(LONGER_THAN_AN_OPENING);
        EXPECT_TRUE(sees(panel.shown));
        EXPECT_EQ(engine().dialogCount(), dialogs);
        EXPECT_EQ(sees("loadingCover"), covered);
        EXPECT_FALSE(sees("emotes"));
        EXPECT_EQ(sees("chat"), !panel.dialog);
        EXPECT_EQ(runtime().overlay().focus(), nullptr);
        for (const char* tag : TOLD_THE_SERVER)
            EXPECT_THAT(standIn.received(tag), IsEmpty()) << tag;
    }
};

TEST_F(PanelTouch, NoTapOrKeyOnAPanelReachesTheHudOrTheRoomBeneathIt) {
    enterWorld();
    const std::vector<Place> places = hudPlaces();
    for (const Panel& panel : panels()) {
        SCOPED_TRACE(panel.name);
        if (engine().currentRoom()->name != panel.room)
            goTo(panel.room);
        panel.open(*this);
        require(waitFor(panel.shown, 10));
        wait(0.6);
        shot(std::string("panel-") + std::string(panel.name));
        if (panel.dialog) {
            for (const Place& place : places)
                expectNothingBeneathTakes(panel, place);
        } else {
            for (const Place& place : places)
                EXPECT_TRUE(beneathPanels(landsOn(place.point))) << place.name << " is left to the HUD";
            for (const Place& place : cardPlaces())
                expectNothingBeneathTakes(panel, place);
        }
        for (const std::string_view closer : panel.closers) {
            tap(closer);
            wait(0.6);
        }
        waitUntilFree();
        EXPECT_TRUE(sees("chat"));
    }
}

TEST_F(PanelTouch, TheChatFieldStaysHiddenWhileAPanelIsOpenWhateverTurnsChatBackOn) {
    enterWorld();
    tap("btnBuddy");
    require(waitFor("Buddy/btn_close", 10));
    wait(0.6);
    ASSERT_FALSE(sees("chat"));

    // The wardrobe, opened and closed over the buddy list, turns chat on as it goes.
    engine().openInventory();
    require(waitUntil([] { return engine().dialogCount() == 2; }, 10));
    wait(0.6);
    tap("btn_close");
    require(waitUntil([] { return engine().dialogCount() == 1; }, 10));
    wait(0.6);
    EXPECT_TRUE(sees("Buddy/btn_close"));
    EXPECT_FALSE(sees("chat"));
    screens::mainUI()->toggleChatBar(true);
    screens::mainUI()->setVisible(true);
    EXPECT_FALSE(sees("chat"));
    press(Key::Enter);
    EXPECT_EQ(runtime().overlay().focus(), nullptr);
    shot("buddies-after-wardrobe");

    tap("Buddy/btn_close");
    waitUntilFree();
    EXPECT_TRUE(sees("chat"));
    EXPECT_EQ(textOf("chat"), ChatBar::DEFAULT_MESSAGE);
}

} // namespace
} // namespace vesko
