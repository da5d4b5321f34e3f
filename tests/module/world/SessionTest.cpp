#include "client/entity/Room.h"
#include "module/Screens.h"
#include "module/world/RoomModuleFactories.h"
#include "module/world/WorldLayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/gpu/Quad.h"
#include "shell/Module.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using GlobalConst::ROOM_GAMECENTER, GlobalConst::ROOM_SHOP;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SHOW_ROOM = "Our Raz Uruvo Vodider Iviv 7";

class Session : public WorldJourney {
protected:
    void addRoom(const std::string& name) { standIn.world().rooms[name] = {name, 512, 600}; }

    void expectBackOnTheLandingPage() {
        openLandingPage();
        EXPECT_FALSE(sees("hud") || sees("room") || sees("chat"));
        EXPECT_FALSE(engine().loggedIn() || engine().currentRoom() || screens::selfAvatar());
        EXPECT_EQ(standIn.connectionCount(), 0);
    }

    void openMap() {
        tap("btnMap");
        require(waitFor("worldMap/btnShop"));
    }

    /// The tracks that play in a loop.
    static std::vector<std::string> music() {
        std::vector<std::string> names;
        for (const auto& channel : mixer().playing()) {
            // One-shot sounds may be playing at the same moment and would upset the exact lists
            // that the tests compare.
            if (channel->loops())
                names.push_back(channel->sound().name());
        }
        return names;
    }
};

TEST_F(Session, EnteringLogsInAgainAndLandsInTheGameCentre) {
    standIn.world().rooms.at(std::string(ROOM_GAMECENTER)) = {std::string(ROOM_GAMECENTER), 900, 640};
    logIn();
    // Drops the requests of the login itself, so that the list below begins with the second login
    // that entering performs.
    standIn.clearReceived();
    tap("btnEnter");
    wait(2);
    shot("entering");
    waitInRoom();

    std::vector<std::string> tags = standIn.receivedTags();
    // Cuts off whatever follows the eighth request. A shorter list is padded with empty tags and
    // fails the comparison.
    tags.resize(8);
    EXPECT_THAT(tags,
                ElementsAre("log.st", "log.us", "ser.jn", "sf.ch.ls", "gt.pr", "ava.gt.dis", "rm.jn", "rm.usr.ls"));
    EXPECT_EQ(standIn.received("ser.jn").at(0).attribute("id"), standIn.host());
    EXPECT_EQ(standIn.connectionCount(), 1);
    // The height comes from the room's entry, but x is 500 although the entry says 900.
    EXPECT_EQ(placeOf("mia"), (Point{500, 640}));
    EXPECT_TRUE(sees("avatar_mia") && sees("hud") && sees("chat") && worldIsFree());
    EXPECT_FALSE(sees("logo"));
    shot("game-centre");
    // Long enough for a time limit left over from entering to run out and disturb the world.
    wait(16);
    EXPECT_TRUE(worldIsFree()) << "no time limit is left running";
}

TEST_F(Session, TheMapLeadsToTheShopRoomAndBack) {
    enterWorld();
    EXPECT_THAT(music(), ElementsAre(testing::HasSubstr("BgmJungle")));
    openMap();
    const Rect button = boxOf("btnGame");
    const Rect marker = boxOf("marker");
    EXPECT_NEAR(marker.center().x, button.center().x, 0.01);
    wait(2);
    // The marker moves up and down: its lower edge is 30 above the button's top here and 10 above
    // it two seconds later, so both checks depend on the waits before them.
    EXPECT_NEAR(boxOf("marker").bottom(), button.y - 30, 1.5);
    wait(2);
    EXPECT_NEAR(boxOf("marker").bottom(), button.y - 10, 1.5);
    EXPECT_FALSE(sees("chat"));
    shot("map");

    tap("btnLorvane");
    EXPECT_TRUE(sees("worldMap"));
    tap("btnGame");
    wait(0.3);
    EXPECT_TRUE(worldIsFree() && sees("chat"));
    EXPECT_THAT(standIn.received(), IsEmpty()) << "the player is there already";

    openMap();
    EXPECT_EQ(drive::Scene().findAll("marker").size(), 2);
    tap("btnShop");
    waitInRoom(ROOM_SHOP);
    shot("shop-room");
    EXPECT_EQ(boxOf("btnShopRoom").right(), 1019);
    EXPECT_THAT(music(), ElementsAre(testing::HasSubstr("BgmCanyon")));

    openMap();
    tap("btnGame");
    EXPECT_TRUE(sees("btnShopRoom")) << "a room's modules stay until the next room has loaded";
    waitInRoom();
    EXPECT_FALSE(sees("btnShopRoom"));
    EXPECT_THAT(music(), ElementsAre(testing::HasSubstr("BgmJungle")));
}

// The shop is created between 0.9 and 1.1 seconds after the tap, when the cover is already up. The
// tap must not reach the floor beneath the button, which would send a move request.
TEST_F(Session, TheShopButtonOpensTheShopBehindTheCoverAndDoesNotWalk) {
    int shopsOpened = 0;
    enterWorld(MIA, ROOM_SHOP);
    screenFactories().shop = [&] {
        ++shopsOpened;
        return std::make_shared<Module>();
    };
    tap("btnShopRoom");
    wait(0.9);
    EXPECT_TRUE(sees("loadingCover"));
    EXPECT_EQ(shopsOpened, 0);
    wait(0.2);
    EXPECT_EQ(shopsOpened, 1);
    EXPECT_THAT(standIn.received("rm.us.mv"), IsEmpty());
}

TEST_F(Session, ARoomsModulesRunUntilTheNextRoomHasLoaded) {
    // Writes "+name" on start and "-name" on shutdown into a log that it co-owns, so the log stays
    // valid for as long as a probe lives.
    struct Probe : Module {
        Probe(std::string name, std::shared_ptr<std::vector<std::string>> log) : _log(log) { setName(name); }
        void start() override { _log->push_back("+" + name()); }
        void shutDown() override { _log->push_back("-" + name()); }
        std::shared_ptr<std::vector<std::string>> _log;
    };
    const auto log = std::make_shared<std::vector<std::string>>();
    openLandingPage();
    // The factories have to be replaced before enterWorld, which already starts the games panel
    // through them.
    RoomModuleFactories& factories = instance<RoomModuleFactories>();
    factories.gamePanel = [log] { return std::make_shared<Probe>("games", log); };
    factories.lobby = [log] { return std::make_shared<Probe>("lobby", log); };
    factories.fashionShow = [log] { return std::make_shared<Probe>("show", log); };
    addRoom(SHOW_ROOM);
    enterWorld();

    for (const char* name : {"other", "fss", "fss"})
        screens::world()->startRoomMod(name);
    standIn.push(devserver::Element("rm.jn.ar").with("tr", SHOW_ROOM));
    wait(2.5);
    // Taking the entries out leaves the log empty for the next phase. No "-" entry has appeared
    // 2.5 seconds after the server's order to move, so the old modules are still running.
    EXPECT_THAT(std::exchange(*log, {}), ElementsAre("+games", "+lobby", "+lobby"));
    waitInRoom(SHOW_ROOM);
    // The order matters: the old room's modules shut down before the new room's module starts.
    EXPECT_THAT(std::exchange(*log, {}), ElementsAre("-games", "-lobby", "+show"));
    EXPECT_FALSE(sees("btnMap") || sees("btnBuddy") || sees("btnSetting"));
    EXPECT_FALSE(find("btnInventory")->touchable() || find("btnEmotes")->touchable());
    EXPECT_EQ(screens::worldLayer()->totalWidth(), 1024);
    shot("show-room");

    goTo(ROOM_GAMECENTER);
    EXPECT_TRUE(sees("btnMap") && find("btnInventory")->touchable());
    // Logging out must shut down the modules of the current room too, which gives the last
    // "-games".
    engine().logout();
    EXPECT_THAT(*log, ElementsAre("-show", "+games", "-games"));
}

TEST_F(Session, ARoomWithoutArtIsBlankAndCanBeLeft) {
    addRoom("Beach");
    enterWorld(MIA, "Beach");
    EXPECT_EQ(screens::worldLayer()->totalWidth(), 1024);
    tap(700, 600);
    wait(1);
    EXPECT_EQ(placeOf("mia"), (Point{699, 600}));

    // Centring on an avatar scrolls within the room as it was, and then takes the width of the background.
    const auto layer = screens::worldLayer();
    find<Sprite>("room/background")->addNew<Quad>(2048, 10, 0);
    layer->addAvatar(*screens::selfAvatar(), true);
    // Had the new width counted already, centring x 699 in a view 1024 wide would have scrolled to
    // 699 - 512 = 187.
    EXPECT_EQ(layer->scrollX(), 0);
    EXPECT_EQ(layer->totalWidth(), 2048);
    goTo(ROOM_SHOP);
}

TEST_F(Session, ASecondLoginAsSomebodyElseLeavesNothingOfTheFirst) {
    enterWorld(MIA);
    auto pip = meet("pip");
    const auto world = screens::world();
    engine().logout();
    expectBackOnTheLandingPage();
    // Taken after a complete session, so anything that the first one keeps for good is part of the
    // baseline, and only what the second adds makes a difference.
    const LiveCounts afterFirst = LiveCounts::now();

    enterWorld(LEO);
    ASSERT_TRUE(waitFor("avatar_pip"));
    // The same world screen serves both logins, so whatever the first leaves in it would show up
    // in the second.
    EXPECT_EQ(screens::world(), world);
    EXPECT_FALSE(sees("avatar_mia") || avatarOf("mia"));
    tap("chat");
    type("Hi");
    press(Key::Enter);
    tap("btnEmotes");
    tap("emotes/0");
    tap(300, 650);
    wait(0.1);
    // One request for each of the three inputs: a handler left from the first session would send a
    // second one.
    EXPECT_THAT(standIn.receivedTags(), ElementsAre("rm.ch", "rm.usr.em", "rm.us.mv"));

    engine().logout();
    expectBackOnTheLandingPage();
    EXPECT_EQ(LiveCounts::now().displayObjects, afterFirst.displayObjects);
    EXPECT_EQ(LiveCounts::now().textures, afterFirst.textures);
}

TEST_F(Session, HangingUpOrIdlingEndsOnTheLandingPage) {
    enterWorld();
    openMap();
    standIn.hangUp();
    expectBackOnTheLandingPage();

    enterWorld();
    openMap();
    EXPECT_EQ(drive::Scene().findAll("marker").size(), 2) << "the map that the logout took away starts afresh";
    standIn.push(R"(<dis.idl msg="Bye"/>)");
    expectBackOnTheLandingPage();
}

TEST_F(Session, ALogoutWhileLandingOrBuildingCancelsWhatIsPending) {
    // In the landing delay, and in each of the three steps of the build.
    for (const double seconds : {0.5, 1.5, 2.5, 3.5}) {
        logIn();
        tap("btnEnter");
        wait(seconds);
        // The connection breaks off at a different stage each time. The short wait lets the client
        // notice before the list is cleared, and the five seconds after it give every pending step
        // time to fire if it was not cancelled.
        standIn.hangUp();
        wait(0.1);
        standIn.clearReceived();
        wait(5);
        expectBackOnTheLandingPage();
        EXPECT_FALSE(sees("messagePanel"));
        EXPECT_THAT(standIn.received(), IsEmpty());
    }
}

TEST_F(Session, ASecondAnswerDuringABuildReplacesTheFirstRoom) {
    enterWorld();
    engine().joinRoom(ROOM_SHOP);
    wait(1.5);
    standIn.push(R"(<rm.jn.ok x="1" y="610"><rm><rm id="Zov Ererod Ade"/></rm></rm.jn.ok>)");
    wait(2.9);
    // The second answer is 2.9 seconds old here and its room is still being built under the cover.
    EXPECT_TRUE(sees("loadingCover"));
    waitInRoom();
    // A second child would mean that the shop's art was added as well. Likewise, the users are
    // asked for once, not once per answer.
    EXPECT_EQ(find<Sprite>("room/background")->numChildren(), 1);
    EXPECT_EQ(standIn.received("rm.usr.ls").size(), 1);
}

TEST_F(Session, EveryRefusalOfTheWorldServerIsToldOnAWorkingLandingPage) {
    // An empty reply means that the server stays silent, so the client gives up only when its own
    // time limit runs out.
    const struct {
        const char* request;
        const char* reply;
        const char* title;
    } cases[] = {
        {"log.us", "<log.us.fa/>", "OOPS"},
        {"log.us", "<log.us.al/>", "ALREADY LOGGED IN"},
        {"ser.jn", "<ser.jn.fu/>", "WORLD FULL"},
        {"ser.jn", "", "NO CONNECTION"},
        {"rm.jn", R"(<rm.jn.fa id="Zov Ererod Ade" rs="full"/>)", "SORRY"},
        {"rm.jn", "", "NO CONNECTION"},
    };
    for (const auto& test : cases) {
        logIn();
        standIn.refuse(test.request, test.reply);
        tap("btnEnter");
        // A refusal must show within 4 seconds, whereas silence is given 19 so that the client's
        // time limit can pass first.
        ASSERT_TRUE(waitFor("messagePanel", *test.reply ? 4 : 19)) << test.title;
        EXPECT_EQ(textOf("titleTxt"), test.title);
        tap("messagePanel/btn");
        expectBackOnTheLandingPage();
        // Without this the next round's login or entry would still meet this refusal.
        standIn.serveAgain(test.request);
    }

    logIn();
    // Closed only after the login, which needs the server. A refused connection must be reported
    // within 3 seconds, without waiting for a time limit.
    standIn.server().closePorts();
    tap("btnEnter");
    EXPECT_TRUE(waitForText("NO CONNECTION", 3));
}

TEST_F(Session, ARefusedRoomLeavesThePlayerStandingInTheOldOne) {
    enterWorld();
    // The refusal comes in two forms, one for a single room and one as a list of rejections, and
    // both must lead to the same message.
    for (const char* reply : {R"(<rm.jn.fa id="Uptown" rs="full"/>)",
                              R"(<rm.jn.fa.ws><rjs><rjs sts="1" rn="Uptown" stx="full"/></rjs></rm.jn.fa.ws>)"}) {
        standIn.refuse("rm.jn", reply);
        // Sets the avatar walking just before the join, so that the check below can tell whether
        // the refusal leaves it standing still.
        tap(800, 600);
        engine().joinRoom(ROOM_SHOP);
        ASSERT_TRUE(waitForText("SORRY", 1));
        tap("messagePanel/btn");
        wait(0.3);
        EXPECT_TRUE(worldIsFree() && sees("chat") && sees("avatar_mia"));
        EXPECT_FALSE(avatarOf("mia")->isMoving());
    }
    // Outlasts the time limit of the refused joins, which must not throw the player out
    // afterwards.
    wait(16);
    EXPECT_EQ(engine().currentRoom()->name, ROOM_GAMECENTER);
}

} // namespace
} // namespace vesko
