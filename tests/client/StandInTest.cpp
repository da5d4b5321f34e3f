// The connection and the stand-in, which share no protocol code, over real sockets.

#include "client/WithStandIn.h"

#include "client/avatar/RasterAvatarClient.h"
#include "client/entity/Room.h"
#include "client/entity/ServerBuddyInfo.h"
#include "client/entity/ServerState.h"
#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "client/net/PasswordProof.h"
#include "platform/net/MessageSocket.h"
#include "support/AppTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WithStandIn, LogsInChoosesAServerAndEntersARoom) {
    // Only leo is online; nobody is never added as a player. The buddy list checked below must
    // therefore hold leo alone, although both names are on the account.
    standIn.world().findAccount("mia")->buddies = {"leo", "nobody"};
    standIn.addPlayer("leo");

    const auto login = logIn(LOGIN_PORT, "mia", "sunshine");
    ASSERT_TRUE(login->user);
    EXPECT_TRUE(login->user->isPremiumMember);
    EXPECT_THAT(*login->user->avatar->userAssetsList.at(0)->asset->pathUrl, testing::EndsWith(".png"));
    EXPECT_TRUE(login->user->toXMLString());

    RecordList<ServerState> servers;
    RecordList<ServerBuddyInfo> buddies;
    login->client->addListener(SERVER_LIST, &owner, [&](const RecordList<ServerState>& list) { servers = list; });
    login->client->addListener(SERVER_BUDDY_INFO_LIST, &owner,
                               [&](const RecordList<ServerBuddyInfo>& list) { buddies = list; });
    login->client->requestServerList();
    login->client->requestServerBuddyList();
    settle();
    EXPECT_EQ(servers.at(0)->host, standIn.host());
    EXPECT_EQ(buddies.at(0)->serverName, servers.at(0)->name);
    EXPECT_THAT(buddies.at(0)->buddyNameList, ElementsAre("leo"));

    // The login connection is still open, and does not stand in the way.
    const auto game = logIn(servers.at(0)->port, "mia", "sunshine");
    std::vector<OptionalText> seen;
    game->client->addListener(ROOM_JOIN_OK, &owner,
                              [&](int, int, const std::shared_ptr<Room>& room, const RecordList<User>& users) {
                                  seen = {room->name, users.at(0)->id, users.at(1)->id};
                              });
    RasterAvatarClient avatars(game->client);
    RecordList<UserAsset> defaults;
    avatars.addListener(RasterAvatarServerEvent::GET_DEFAULT_AVATAR_ITEM_SET_OK, &owner,
                        [&](const RecordList<UserAsset>& items) { defaults = items; });
    game->client->requestJoinServer(standIn.host(), "0.5");
    avatars.requestGetDefaultAvatarItemSet();
    game->client->requestJoinRoom(ROOM, "false");
    settle();

    // leo was in the room before mia joined, and the users come in that order.
    EXPECT_THAT(seen, ElementsAre(ROOM, "leo", "mia"));
    EXPECT_FALSE(defaults.empty());
    // The tags of both connections form one list in order of arrival, so log.st and log.us appear
    // twice: once for the login server and once for the game server.
    EXPECT_THAT(standIn.receivedTags(), ElementsAre("log.st", "log.us", "ser.ls", "ser.bui.ls", "log.st", "log.us",
                                                    "ser.jn", "ava.gt.dis", "rm.jn"));
}

TEST_F(WithStandIn, RefusesWrongProofsStrangersAndASecondVisit) {
    EXPECT_THAT(logIn(LOGIN_PORT, "mia", "moonshine")->heard, ElementsAre("log.us.fa"));
    EXPECT_THAT(logIn(LOGIN_PORT, "stranger", "")->heard, ElementsAre("log.us.fa"));

    // The room is refused but the login holds, so mia still counts as logged in and the next
    // attempt gets log.us.al. Dropping the connection with reset() frees the account, which is why
    // first is not const.
    auto first = enter("mia", "sunshine", "Nowhere");
    EXPECT_THAT(first->heard, ElementsAre("no room Nowhere"));
    EXPECT_THAT(logIn(GAME_PORT, "mia", "sunshine")->heard, ElementsAre("log.us.al"));
    first.reset();
    EXPECT_TRUE(logIn(GAME_PORT, "mia", "sunshine")->user);
}

// mia enters before leo and so hears him come; pip stands in another room and must hear no chat.
TEST_F(WithStandIn, RelaysToEveryoneInTheRoomAndNobodyElse) {
    const auto mia = enter("mia", "sunshine");
    const auto elsewhere = standIn.addPlayer("pip", "Uptown");
    const auto leo = enter("leo", "rainbow");

    leo->client->requestMoveUser(30, -40);
    // Holds the characters that end a CDATA section or need escaping in XML, and one outside
    // ASCII. All must arrive unchanged.
    leo->client->requestRoomChat("<hi> ]]> & é");
    leo->client->requestUserEmoticon(3);
    settle();
    EXPECT_THAT(leo->heard,
                ElementsAre("leo walks in Zov Ererod Ade to 30,-40", "leo says <hi> ]]> & é", "leo plays 3"));

    leo->client->close();
    settle();
    // Reuses the lines leo heard himself: the sender gets the same relays as the others in the
    // room.
    EXPECT_THAT(mia->heard, ElementsAre("leo comes", leo->heard.at(0), leo->heard.at(1), leo->heard.at(2),
                                        "leo leaves Zov Ererod Ade"));
    EXPECT_THAT(elsewhere.heard("rm.ch"), IsEmpty());
}

TEST_F(WithStandIn, AScriptedPlayerIsHeardAndHears) {
    const auto mia = enter("mia", "sunshine");
    const auto pip = standIn.addPlayer("pip");
    mia->client->requestMoveUser(7, 8);
    settle();
    pip->say("hello");
    pip->joinRoom("Uptown");
    settle();

    EXPECT_EQ(pip.heard("rm.us.mv").at(0).number("x"), 7);
    // The wildcard stands for the line about mia's own move, which is relayed back to her.
    EXPECT_THAT(mia->heard, ElementsAre("pip comes", testing::_, "pip says hello", "pip leaves Zov Ererod Ade"));
}

// Each login meets a different setting for log.us: no answer, a given answer, then the normal one.
// The setting has to be changed between the logins, as it applies to those that follow.
TEST_F(WithStandIn, CanBeMadeToRefuseGoSilentPushAndHangUp) {
    standIn.ignore("log.us");
    const auto waiting = logIn(LOGIN_PORT, "mia", "sunshine");
    standIn.refuse("log.us", "<log.us.al/>");
    const auto refused = logIn(LOGIN_PORT, "mia", "sunshine");
    standIn.serveAgain("log.us");
    const auto welcome = logIn(LOGIN_PORT, "mia", "sunshine");

    // Only the connection that completed its login hears this push; the other two hear just the
    // close.
    standIn.push(R"(<rm.usr.em un="x" et="1"/>)");
    standIn.hangUp();
    settle();

    EXPECT_FALSE(waiting->user);
    EXPECT_THAT(waiting->heard, ElementsAre("ON_CLOSE"));
    EXPECT_THAT(refused->heard, ElementsAre("log.us.al", "ON_CLOSE"));
    EXPECT_TRUE(welcome->user);
    EXPECT_THAT(welcome->heard, ElementsAre("x plays 1", "ON_CLOSE"));
}

TEST_F(WithStandIn, AFrameWithAWrongDigestEndsTheConnectionAndFailsTheTest) {
    const auto mia = logIn(LOGIN_PORT, "mia", "sunshine");
    mia->client->setHashKey("another key");
    mia->client->requestServerList();

    EXPECT_NONFATAL_FAILURE(settle(), "wrong digest");
    EXPECT_THAT(mia->heard, ElementsAre("ON_CLOSE"));
    EXPECT_THAT(standIn.received("ser.ls"), IsEmpty());
}

TEST_F(WithStandIn, SoDoesAFrameThatIsPlayedAgain) {
    const auto mia = logIn(LOGIN_PORT, "mia", "sunshine");
    // Assembled once and sent twice, so both sends carry the same counter. The first is accepted,
    // which is why one echo is received.
    const std::string frame = mia->client->assemble("<echo ></echo>");
    mia->client->connection()->send(frame);
    mia->client->connection()->send(frame);

    EXPECT_NONFATAL_FAILURE(settle(), "wrong counter");
    EXPECT_EQ(standIn.received("echo").size(), 1u);
}

} // namespace
} // namespace vesko
