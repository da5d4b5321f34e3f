/*
 * Tests the engine over a whole session: screens, rooms, games, logout and server switch. The
 * world, layer, phone, game host, avatar and screens are replaced by small types that write into
 * the fixture's log, so one list shows who was called and in what order. The client is real and
 * talks to a StandIn in the same thread, so messages move only while a test steps both sides,
 * mostly through serveUntil(). enterWorld() has to come first where a test needs a room, an avatar
 * or an open phone.
 */
#include "ShellTest.h"
#include "client/entity/ServerState.h"
#include "client/net/LorvaneClient.h"
#include "shell/IGameHost.h"
#include "shell/IIDFone.h"
#include "shell/IMainUI.h"
#include "shell/IPlayerAvatar.h"
#include "shell/IWorld.h"
#include "shell/IWorldLayer.h"
#include "shell/ScreenFactories.h"
#include "support/standin/StandIn.h"

#include <chrono>

namespace vesko {
namespace {

using namespace EventType;

// What lies above the engine, reduced to a log of what it is asked to do.

template <class Interface>
struct Logging : Interface {
    // Keeps a reference to the log of the test, which therefore has to outlive the object.
    explicit Logging(Lines& lines) : log(lines) {}
    Lines& log;
};

struct FakeWorld : Logging<IWorld> {
    using Logging::Logging;
    void logout() override {
        log.push_back("world logout");
        // Closing the connection belongs to the world's logout here. Before a world exists, the
        // engine has to close it by itself.
        VeskoEngine::i().client()->close();
    }
    void removeModule() override { log.push_back("modules off"); }
    void removeAvatar(const std::string& userId) override { log.push_back("remove " + userId); }
    void loadAvatar(std::shared_ptr<User> user, bool isSelf) override {
        log.push_back(fmt::format("load {} at {},{} {}", *user->id, user->avatar->x, user->avatar->y, isSelf));
    }
};

struct FakeLayer : Logging<IWorldLayer> {
    using Logging::Logging;
    void addSprite(std::shared_ptr<DisplayObject> object, std::string_view layer) override {
        // Objects for the top layer go straight to the stage, where onStage() can list them.
        EXPECT_EQ(layer, LAYER_TOP);
        runtime().stage().addChild(std::move(object));
    }
    void joinRoom(const std::string& roomName) override { log.push_back("build " + roomName); }
    void clearResource() override { log.push_back("room cleared"); }
    void logout() override {
        log.push_back("layer logout");
        removeFromParent();
    }
};

struct FakePhone : Logging<IIDFone> {
    using Logging::Logging;
    void setUser(std::shared_ptr<User> user) override { log.push_back("card of " + *user->id); }
    void onHideIDFone(double seconds) override { log.push_back(fmt::format("phone away {}", seconds)); }
    void cancelOpening() override { log.push_back("phone cancelled"); }
};

struct FakeHost : Logging<IGameHost> {
    using Logging::Logging;
    void startGame(const std::string& gameName) override { log.push_back("play " + gameName); }
    void logout() override { log.push_back("game logout"); }
};

struct FakeAvatar : Logging<IPlayerAvatar> {
    using Logging::Logging;
    std::shared_ptr<User> user() const override { return record; }
    double x() const override { return place.x; }
    double y() const override { return place.y; }
    std::shared_ptr<Sprite> avatar() const override { return sprite; }
    void animate(int emote) override { log.push_back(fmt::format("emote {}", emote)); }
    void destroyReal(bool) override { log.push_back("avatar destroyed"); }

    // Empty until a test sets it; `place` is what x() and y() report, so a tween of it moves the
    // avatar.
    std::shared_ptr<User> record;
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    Point place;
};

/// Shows a panel as a dialog, and closes it as the real screens do.
struct FakeScreen : Module {
    FakeScreen(Lines& lines, std::string name) : log(lines) { setName(std::move(name)); }
    void start() override {
        log.push_back("open " + name());
        VeskoEngine::i().showDialog(std::make_shared<Sprite>());
    }
    void shutDown() override {
        log.push_back("close " + name());
        VeskoEngine::i().hideDialog(false);
        VeskoEngine::i().hideLoading();
        // Comes last because it reports `ended`, after which the engine lets go of the screen.
        Module::shutDown();
    }
    Lines& log;
};

struct Session : ShellTest {
    Session() {
        // The factories have to be in place before startUp(), which already needs some of them: a
        // logout without a world still reaches the layer.
        ScreenFactories& screens = screenFactories();
        screens.worldLayer = [this] { return std::make_shared<FakeLayer>(log); };
        screens.idFone = [this] { return std::make_shared<FakePhone>(log); };
        screens.gameHost = [this] { return std::make_shared<FakeHost>(log); };
        screens.worldMap = screenNamed("map");
        screens.inventory = screenNamed("inventory");
        screens.shop = screenNamed("shop");
        screens.buddy = screenNamed("buddy");
        screens.setting = screenNamed("setting");
        screens.registration = screenNamed("registration");
        startUp();
        engine.setMainUI(std::make_shared<IMainUI>());
        engine.setLoggedIn(true);

        engine.setClient(client);
        client->connect(standIn.host(), 9001);
        serveUntil([&] { return client->isConnected() && standIn.connectionCount() == 1; });
    }

    ScreenFactories::Factory<Module> screenNamed(std::string name) {
        return [this, name] {
            auto screen = std::make_shared<FakeScreen>(log, name);
            // Held weakly, so a test can see when the engine has released the screen.
            lastScreen = screen;
            return screen;
        };
    }

    // Leaves a player in "Uptown" with an open phone and an empty log. The phone explains the
    // "phone away" lines in the tests below.
    void enterWorld() {
        engine.setWorld(stage.addNew<FakeWorld>(log));
        avatar->record = userNamed("mia");
        stage.addChild(avatar->sprite);
        engine.setSelfAvatar(avatar);
        engine.addIdleChecker();
        enterRoom("Uptown");
        engine.showIDFone(userNamed("leo"));
        // Drops what the preparation logged, so a test sees its own lines alone.
        takeLog();
    }

    // Steps server and client in turn until `done` holds. The limit of 30 seconds is real time,
    // not frames. When it is reached, the ASSERT ends this function but not the test that called
    // it.
    void serveUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            standIn.step();
            eventLoop().poll();
        }
    }

    StandIn standIn;
    std::shared_ptr<LorvaneClient> client = std::make_shared<LorvaneClient>();
    std::shared_ptr<FakeAvatar> avatar = std::make_shared<FakeAvatar>(log);
    Weak<Module> lastScreen;
};

TEST_F(Session, EachScreenOpensBehindTheCoverAfterItsDelayAndGoesWhenItEnds) {
    const struct {
        std::function<void()> ask;
        int frames;
        std::string name;
    } openings[] = {
        {[&] { engine.openInventory(); }, 60, "inventory"},
        {[&] { engine.openSetting(); }, 30, "setting"},
        {[&] { engine.openBuddy(); }, 30, "buddy"},
        {[&] { engine.movePage("PAGE_REGISTRATION"); }, 30, "registration"},
    };
    const Lines before = onStage();
    for (const auto& opening : openings) {
        opening.ask();
        // One frame short of the delay there must be just the cover; the next frame opens the
        // screen. For the inventory that is 59 and then 1.
        runFrames(opening.frames - 1);
        EXPECT_EQ(onStage().back(), "loadingCover");
        EXPECT_EQ(takeLog(), Lines{});
        runFrames(1);
        EXPECT_EQ(takeLog(), Lines{"open " + opening.name});

        // Uses the plain pointer, so the test itself does not keep the screen alive.
        lastScreen.get()->shutDown();
        runFrames(1);
        takeLog();
        EXPECT_FALSE(lastScreen) << opening.name;
        EXPECT_EQ(onStage(), before);
    }
}

TEST_F(Session, TheMapIsKeptAndLiesOnTheCover) {
    engine.showMap();
    runFor(0.3);
    // Another run of the factory would replace `lastScreen`, so finding the same object later
    // proves that the map was not made again.
    const auto map = lastScreen.lock();
    EXPECT_THAT(onStage(), testing::ElementsAre("", "loadingCover", "", "map"));
    engine.hideDialog(false);
    engine.showMap();
    runFor(0.3);
    EXPECT_EQ(lastScreen.lock(), map);
}

TEST_F(Session, JoiningAnotherRoomStopsTheWalkAndAsksTheServer) {
    // There is no avatar yet, so nothing may reach the server: the tags below hold a single emote,
    // the later one.
    engine.animateUser(1);
    enterWorld();
    frameClock().tween(owner, avatar, 5).to(avatar->place.x, 100);
    // The player is already in this room, so the call changes nothing and the walk goes on.
    engine.joinRoom("Uptown");
    EXPECT_TRUE(config.WORLD_ACTIVE());

    engine.joinFashionshow("Show");
    EXPECT_FALSE(config.WORLD_ACTIVE());
    EXPECT_FALSE(frameClock().isTweening(avatar.get()));
    engine.animateUser(3);
    engine.loadRoom();
    // The server has not answered the request for "Show" yet, so loadRoom() still builds "Uptown".
    EXPECT_EQ(log, (Lines{"phone away 0", "emote 3", "build Uptown"}));

    // Messages of one connection arrive in order, so once the emote is there, the request to join
    // is too.
    serveUntil([&] { return !standIn.received("rm.usr.em").empty(); });
    ASSERT_EQ(standIn.receivedTags(), (Lines{"rm.jn", "rm.usr.em"}));
    EXPECT_THAT(standIn.received()[0].toXml(), testing::HasSubstr(R"(rn="Show" as1="false")"));
}

TEST_F(Session, TheDressedAvatarTakesThePlaceOfThePlayersOwnIfThereIsOne) {
    enterWorld();
    logEvents(CLOSE_INVENTORY);
    avatar->place = {310.7, 420};
    const auto dressed = std::make_shared<FakeAvatar>(log);
    dressed->record = userNamed("mia");
    engine.closeInventory(dressed);
    // The new avatar takes over the place of the old one as whole numbers: 310.7 becomes 310.
    EXPECT_EQ(takeLog(), (Lines{"remove mia", "load mia at 310,420 true", "CLOSE_INVENTORY"}));

    // Without an avatar of the player there is nothing to replace, and just the event remains.
    engine.setSelfAvatar(nullptr);
    engine.closeInventory(dressed);
    EXPECT_EQ(takeLog(), Lines{"CLOSE_INVENTORY"});
}

TEST_F(Session, AGameClearsTheRoomAndEndsWithTheLogout) {
    enterWorld();
    engine.showDialog(std::make_shared<Sprite>());
    engine.startGame("MBK Lexiq");
    EXPECT_EQ(takeLog(), (Lines{"phone away 0", "room cleared", "modules off", "play MBK Lexiq"}));
    // The dialog opened above would keep the world inactive, so this shows that the game has
    // closed it.
    EXPECT_TRUE(config.WORLD_ACTIVE());
    EXPECT_FALSE(engine.currentRoom());
    EXPECT_FALSE(engine.mainUI()->visible());
    engine.logout();
    EXPECT_THAT(log, testing::Contains("game logout"));
}

TEST_F(Session, ALogoutLeavesNothingButTheCoverAndOpensNothingAfterwards) {
    enterWorld();
    // An open page, an open message and two screens still waiting for their delay: the logout has
    // to close the first two and cancel the others.
    engine.openPage("PAGE_BUDDY");
    engine.showGeneicPanel("Hello", "");
    engine.openInventory();
    engine.showMap();
    takeLog();

    logEvents(DISCONNECTED);
    engine.logout();
    EXPECT_EQ(takeLog(), (Lines{"phone away 0.0001", "modules off", "layer logout", "world logout", "avatar destroyed",
                                "phone cancelled", "close buddy"}));
    EXPECT_FALSE(engine.currentRoom());
    EXPECT_FALSE(engine.selfAvatar());

    // The inventory was due 60 frames after it was asked for. The log is still empty after 59, and
    // the next 60 run well past that point and add only the event.
    runFrames(59);
    EXPECT_EQ(log, Lines{});
    runFrames(60);
    EXPECT_EQ(log, Lines{"DISCONNECTED"});
    EXPECT_EQ(onStage(), Lines{"loadingCover"});
    // The cover goes with frame 59 + 60 + 1 = 120, after DISCONNECTED has been sent.
    runFrames(1);
    EXPECT_EQ(onStage(), Lines{});
    EXPECT_TRUE(config.WORLD_ACTIVE());
}

TEST_F(Session, AnIdlePlayerIsLoggedOutOnce) {
    enterWorld();
    // enterWorld() has already added one checker. With this second one, the idle message and the
    // hang-up there are several reasons to log out, but the world must hear of it once.
    engine.addIdleChecker();
    standIn.push(R"(<dis.idl msg="bye"/>)");
    // Sends the idle message before the connection is cut.
    standIn.step();
    standIn.hangUp();
    serveUntil([&] { return !client->isConnected(); });
    EXPECT_EQ(std::ranges::count(log, "world logout"), 1);
}

TEST_F(Session, AServerThatHangsUpLogsThePlayerOut) {
    enterWorld();
    standIn.hangUp();
    serveUntil([&] { return !engine.currentRoom(); });
    EXPECT_THAT(log, testing::Contains("world logout"));
}

TEST_F(Session, ALogoutBeforeTheFirstWorldEntryDisconnectsToo) {
    logEvents(DISCONNECTED);
    engine.logout();
    runFor(2);
    // No world was entered, so "world logout" is missing, yet the client ends up disconnected.
    EXPECT_EQ(takeLog(), (Lines{"layer logout", "DISCONNECTED"}));
    EXPECT_FALSE(client->isConnected());

    // Without a login, logout() does nothing at all.
    engine.setLoggedIn(false);
    engine.logout();
    runFor(2);
    EXPECT_EQ(takeLog(), Lines{});
}

TEST_F(Session, AServerSwitchKeepsTheAvatar) {
    enterWorld();
    logEvents(DISCONNECTED, SWITCHING_SERVER);
    engine.switchServer("7", "other.example", "9002");
    runFor(2);
    // Unlike a logout, a switch leaves phone, modules and avatar alone and sends SWITCHING_SERVER
    // in place of DISCONNECTED.
    EXPECT_EQ(log, (Lines{"layer logout", "world logout", "SWITCHING_SERVER"}));
    EXPECT_EQ(engine.serverState()->host, "other.example");
    // The port is given as text and kept as a number.
    EXPECT_EQ(engine.serverState()->port, 9002);
    EXPECT_EQ(engine.selfAvatar(), avatar);
    EXPECT_TRUE(config.WORLD_ACTIVE());
}

TEST_F(Session, BuddyRequestsAreKeptForTheSamePlayerOnly) {
    engine.setSelfUser(userNamed("mia"));
    config.BUDDY_REQUESTED = {"leo"};
    // Setting "mia" again keeps the request to "leo"; setting "zoe" below empties the list, so one
    // player's requests do not pass to another.
    engine.setSelfUser(userNamed("mia"));
    EXPECT_EQ(config.BUDDY_REQUESTED, Lines{"leo"});
    engine.setSelfUser(userNamed("zoe"));
    EXPECT_EQ(config.BUDDY_REQUESTED, Lines{});
}

} // namespace
} // namespace vesko
