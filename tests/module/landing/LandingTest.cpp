#include "module/landing/LoginSlot.h"
#include "platform/gpu/Image.h"
#include "platform/net/NetworkInterfaces.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Landing = WorldJourney;

TEST_F(Landing, TheFirstStartDownloadsWhatTheSecondFindsInTheCache) {
    launch();
    ASSERT_TRUE(waitFor("loading"));
    ASSERT_TRUE(waitForText("Download files : "));
    shot("landing-loading");
    openLandingPage();
    for (const char* part : {"btnJoin", "news", "btnLandingSetting", "btnWhatIsVesko", "legal"})
        EXPECT_TRUE(sees(part)) << part;
    EXPECT_FALSE(sees("loading") || sees("progress") || sees("username"));
    EXPECT_EQ(textOf("version"), "v1.0.4");
    EXPECT_THAT(LorvaneConfig::i().LOGIN_SESSION, testing::MatchesRegex("v[0-9]{1,4}"));
    shot("landing");
    // The fetched list goes on growing over both starts, so the second start's share is the total
    // minus this number. It must be smaller, though not zero, because some files may be asked for
    // again.
    const std::size_t firstRun = standIn.fetched().size();

    renewApp();
    openLandingPage();
    EXPECT_LT(standIn.fetched().size() - firstRun, firstRun);
    enterWorld();
}

TEST_F(Landing, WithoutANetworkItAsksAgainUntilThereIsOne) {
    // The empty interface list has to be set before launch, or the first attempt would already
    // find a network.
    networkInterfaces().pretend({});
    launch();
    // The second round is the real check: a tap with the network still missing closes the panel,
    // and the message must then come back.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(waitForText("We wouldn't connect"));
        EXPECT_THAT(standIn.fetched(), IsEmpty());
        shot("landing-offline");
        tap("messagePanel/btn");
        EXPECT_FALSE(sees("messagePanel"));
    }
    networkInterfaces().pretend({{"wlan0", true, false, 1500, "", {}}});
    openLandingPage();
}

TEST_F(Landing, TheLoginBarFiltersMasksAndBlocksThePage) {
    openLandingPage();
    tap("btnLogin");
    type("m i@a_9");
    // The space and the @ are filtered out while typing; letters, the digit and the underscore
    // stay.
    EXPECT_EQ(textOf("username"), "mia_9");
    shot("login-bar");

    tap("password");
    EXPECT_EQ(textOf("password"), "");
    // With the login bar open, taps on the page behind it must not start anything. They also take
    // the focus off the password, which was emptied by the tap on it and now shows its asterisks
    // again.
    for (const char* blocked : {"btnJoin", "btnLandingSetting", "btnWhatIsVesko"}) {
        tap(blocked);
        EXPECT_FALSE(sees("loadingCover")) << blocked;
    }
    EXPECT_EQ(textOf("password"), "***********");

    tap("loginBtn");
    // Gives a connection that should not be made the time to show up before it is counted.
    wait(0.5);
    EXPECT_EQ(standIn.connectionCount(), 0) << "the placeholder is no password";
    EXPECT_FALSE(sees("loginBar") || sees("username") || sees("loadingCover"));

    tap("btnLogin");
    tap("password");
    type("secret");
    tap("username");
    // The field shows a masked text while LoginSlot keeps the real one, so the two are checked
    // separately.
    EXPECT_THAT(textOf("password"), testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(find<LoginSlot>("loginBar")->password(), "secret");
    tap("closeBtn");
    EXPECT_FALSE(sees("password"));
}

TEST_F(Landing, AWrongPasswordIsToldForThreeSecondsAndCanBeMended) {
    openLandingPage();
    submitLogin({"mia", "moonshine"});
    ASSERT_TRUE(waitForText("Username/Password incorrect"));
    EXPECT_FALSE(sees("loadingCover") || engine().loggedIn());
    shot("wrong-password");
    // Just over the three seconds for which the message stays.
    wait(3.1);
    EXPECT_FALSE(sees("status"));

    // Drops the messages of the failed attempt, so that the tags below are those of the second
    // login alone, in the order in which they were sent.
    standIn.clearReceived();
    logIn();
    EXPECT_THAT(standIn.receivedTags(), ElementsAre("log.st", "log.us", "ser.ls", "ser.bui.ls"));
    EXPECT_EQ(standIn.connectionCount(), 1) << "the first connection is closed when it is replaced";
}

TEST_F(Landing, TheCardShowsWhoeverLoggedInLast) {
    logIn(MIA);
    ASSERT_TRUE(waitFor("snapshot"));
    EXPECT_EQ(textOf("card/userIdTxt"), "mia");
    EXPECT_TRUE(engine().loggedIn());
    EXPECT_FALSE(sees("btnJoin") || sees("btnLogin"));
    // Kept as a bitmap for the last line of the test, when this card is long gone and Leo's
    // snapshot must differ from it.
    const Bitmap mia = find<Image>("snapshot")->texture()->toBitmap();
    EXPECT_EQ(mia.alphaAt(87, 40), 255) << "the head is in the middle";
    EXPECT_EQ(mia.alphaAt(2, 70), 0);
    shot("card");

    standIn.clearReceived();
    tap("btnLogout");
    openLandingPage();
    EXPECT_FALSE(engine().loggedIn() || sees("card"));
    // Logging out and rebuilding the page send no message to the server.
    EXPECT_THAT(standIn.received(), IsEmpty());
    tap("btnLogin");
    EXPECT_EQ(textOf("username"), "mia");
    tap("closeBtn");

    logIn(LEO);
    ASSERT_TRUE(waitFor("snapshot"));
    EXPECT_EQ(textOf("card/userIdTxt"), "leo");
    // One snapshot means that Mia's card did not stay behind under Leo's.
    EXPECT_EQ(drive::Scene().findAll("snapshot").size(), 1);
    EXPECT_FALSE(find<Image>("snapshot")->texture()->toBitmap() == mia);
}

TEST_F(Landing, ALogoutFromTheCardRebuildsThePageOnce) {
    logIn();
    // Logs out through the engine instead of the card's button. A page that was built twice would
    // show up below as two parts of the same name.
    engine().logout();
    openLandingPage();
    EXPECT_FALSE(engine().loggedIn() || sees("card"));
    for (const char* part : {"version", "logo", "news"})
        EXPECT_EQ(drive::Scene().findAll(part).size(), 1) << part;
}

TEST_F(Landing, ALoginWithoutAServerIsNoLogin) {
    // Name and password are still right, but no server is left in the app's region, so the login
    // has nowhere to lead and must be taken back.
    for (auto& server : standIn.world().servers)
        server.region = "M_DE";
    openLandingPage();
    submitLogin(MIA);
    ASSERT_TRUE(waitForText("Please, try again."));
    EXPECT_FALSE(engine().loggedIn() || sees("btnEnter"));
    tap("messagePanel/btn");
    EXPECT_FALSE(sees("loadingCover"));
    EXPECT_TRUE(sees("btnLogin"));
}

TEST_F(Landing, EveryRefusalOfTheLoginServerIsToldAndLeavesAWorkingPage) {
    // An empty reply stands for a server that stays silent. Such a case ends by the app's own time
    // limit, so it may take up to 16 seconds, while a refusal that is sent must show within one.
    const struct {
        const char* request;
        const char* reply;
        const char* title;
    } cases[] = {
        {"log.st", R"(<log.st.fa re="down"/>)", "NOT RIGHT NOW"},
        {"log.us", R"(<log.us.lc dh="1" dm="5"/>)", "LOCKED"},
        {"log.us", "<log.us.al/>", "ALREADY LOGGED IN"},
        {"log.us", "<log.us.na/>", "NOT ACTIVATED"},
        {"log.us", "<log.us.tmf/>", "TOO MANY TRIES"},
        {"log.st", "", "NO CONNECTION"},
        {"ser.bui.ls", "", "NO CONNECTION"},
    };
    openLandingPage();
    for (const auto& test : cases) {
        standIn.refuse(test.request, test.reply);
        submitLogin(MIA);
        ASSERT_TRUE(waitFor("messagePanel", *test.reply ? 1 : 16)) << test.title;
        EXPECT_EQ(textOf("titleTxt"), test.title);
        shot(test.title);
        tap("messagePanel/btn");
        EXPECT_FALSE(sees("loadingCover") || engine().loggedIn());
        // Each case may fail at its own request alone: a refusal of log.us, for example, is
        // reached only if log.st is answered again.
        standIn.serveAgain(test.request);
    }

    logIn();
    // As long as the silent cases were given, so a time limit still running after the login would
    // have shown its panel by now.
    wait(16);
    EXPECT_FALSE(sees("messagePanel")) << "the time limit ends with the login";
}

TEST_F(Landing, ALostOrRefusedConnectionIsToldAtOnce) {
    openLandingPage();
    // Leaves the login hanging halfway. The second of waiting lets it reach that request before
    // the connection is cut.
    standIn.ignore("ser.ls");
    submitLogin(MIA);
    wait(1);
    standIn.hangUp();
    // One second is far less than the wait for a silent server, so the message must come from the
    // lost connection itself and not from the time limit.
    ASSERT_TRUE(waitForText("NO CONNECTION", 1));
    tap("messagePanel/btn");

    standIn.server().closePorts();
    submitLogin(MIA);
    EXPECT_TRUE(waitForText("NO CONNECTION", 1));
}

TEST_F(Landing, ARegistrationLogsInAndGoesStraightToTheWorld) {
    openLandingPage();
    tap("btnJoin");
    EXPECT_TRUE(sees("loadingCover"));
    // The test plays the registration's part: it stores the new name and password, then sends the
    // event that reports the registration as done.
    LorvaneConfig::i().UN = LEO.name;
    LorvaneConfig::i().PW = LEO.password;
    engine().dispatchEventWith(EventType::AFTER_REGISTRATION);
    // The login does not start at once; up to 2.9 seconds after the event no user name has been
    // sent. After that the avatar must appear in the room without a tap on the way.
    wait(2.9);
    EXPECT_THAT(standIn.received("log.us"), IsEmpty());
    waitInRoom();
    EXPECT_TRUE(sees("avatar_leo"));
}

TEST_F(Landing, TheInformationPanelOpensAndCloses) {
    openLandingPage();
    tap("btnWhatIsVesko");
    ASSERT_TRUE(waitFor("whatIsVesko/closeBtn"));
    shot("information");
    tap("whatIsVesko/closeBtn");
    EXPECT_FALSE(sees("whatIsVesko") || sees("loadingCover"));
}

} // namespace
} // namespace vesko
