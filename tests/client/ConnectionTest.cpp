/*
 * Checks what LorvaneClient writes to a peer and how it takes what comes back: frames, password
 * proofs, connection events and malformed messages. Events from the network are expected only
 * after settle().
 */
#include "client/WireTest.h"

#include "client/net/PasswordProof.h"
#include "platform/core/Timers.h"

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Connection = WireTest;

// The digests in this file were worked out with md5sum.

TEST_F(Connection, MergesForTheLengthOfTheShorterText) {
    // Characters alternate, the first text leading: "1234" pairs with "<ech" and the rest is left
    // out. An empty text leaves no pair at all.
    EXPECT_EQ(LorvaneClient::merge("1234", "<echo ></echo>"), "1<2e3c4h");
    EXPECT_EQ(LorvaneClient::merge("123456", "<a>"), "1<2a3>");
    EXPECT_EQ(LorvaneClient::merge("1234", ""), "");
}

TEST_F(Connection, WritesFramesWithTimeDigestAndCounter) {
    timers().advance(1234);
    client->requestEcho(); // Dropped, and not counted.
    connectToPeer();

    client->requestLoginStart();
    // The key is set between the two requests, so the first frame is written without it and the
    // second with it.
    client->setHashKey("KEY");
    client->requestLeaveRoom();

    EXPECT_THAT(frames(),
                ElementsAre(R"(<d t="1234" c="253875b9e1538576cc5a3f799d771d64" r="0" ><log.st ></log.st></d>)",
                            R"(<d t="1235" c="3284eb27a8089022c8032bc17682d3f5" r="1" ><rm.lv ></rm.lv></d>)"));
}

TEST_F(Connection, SendsProofsInPlaceOfThePassword) {
    // The digest is the first 16 of the 32 hex digits of the password's MD5 sum. The proof is as
    // long, but depends on the key as well.
    EXPECT_EQ(passwordDigest("secret"), "5ea7b4bd8929f482");
    EXPECT_EQ(passwordProof("secret", "KEY"), "2b9379731dc1f1c3");
}

TEST_F(Connection, ReportsItsOpeningAndThePeersClosing) {
    std::vector<std::string> events;
    client->addListener(ClientEvent::ON_CONNECT, &owner, [&] { events.push_back("connect"); });
    client->addListener(ClientEvent::ON_CLOSE, &owner, [&] { events.push_back("close"); });
    client->removeAllListener(); // Spares the local events.
    EXPECT_FALSE(client->isConnected());

    connectToPeer();
    EXPECT_TRUE(client->isConnected());
    peer->close();
    settle();

    EXPECT_THAT(events, ElementsAre("connect", "close"));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(Connection, ClosingFromThisSideIsSilentAndEndsSending) {
    // Closing before there is a connection must not keep the client from connecting later.
    client->close();
    connectToPeer();
    client->addListener(ClientEvent::ON_CLOSE, &owner, [] { ADD_FAILURE(); });

    client->close();
    client->requestEcho();

    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_FALSE(peer->isOpen());
}

TEST_F(Connection, ReportsAServerThatIsNotThere) {
    std::string report;
    client->addListener(ClientEvent::IO_ERROR, &owner, [&](const std::string& text) { report = text; });
    client->connect(StandIn::ownHost(), 9001);
    settle();
    // The report starts out empty, so any text will do; the wording is left open.
    EXPECT_NE(report, "");
}

TEST_F(Connection, SurvivesBeingClosedAndDroppedByItsOwnListener) {
    connectToPeer();
    const std::weak_ptr<LorvaneClient> watched = client;
    int calls = 0;
    client->addListener(ClientEvent::IDLE_DISCONNECT, &owner, [&] {
        // The listener removes itself and drops the test's pointer to the client while the client
        // is still calling it. Both must last until the call returns, as `calls` is still counted
        // after that. The second message must then find no listener, and the weak pointer shows
        // that nothing keeps the client alive.
        client->removeAllListener();
        client->close();
        client.reset();
        ++calls;
    });

    peer->send("<dis.idl/>");
    peer->send("<dis.idl/>");
    settle();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Connection, DropsBadMessagesAndServesTheNext) {
    connectToPeer();
    std::vector<std::string> heard;
    client->addListener(ClientEvent::IDLE_DISCONNECT, &owner, [&](const std::string& text) { heard.push_back(text); });

    // Far past what the client takes, each well within the longest message.
    std::string deep, wide;
    for (int count = 0; count < 1'000'000; ++count) {
        deep += "<a>";
        wide += "<a/>";
    }
    // Those that carry a `msg` each have their own, so one that slips through shows up by name in
    // `heard`.
    const std::string bad[] = {
        "",
        "plain text",
        "<dis.idl msg='cut off'",
        "<dis.idl msg='crossed'><a></dis.idl></a>",
        "<no.such.tag/>",
        " <dis.idl msg='after a blank'/>",
        "<dis.idl msg='\xC3\x28'/>",
        "<dis.idl msg='deep'>" + deep + "</dis.idl>",
        "<dis.idl msg='wide'>" + wide + "</dis.idl>",
    };
    for (const std::string& text : bad)
        peer->send(text);
    // Served once, as "first": the prefix does not hide the tag, and the second element of the
    // same message is ignored.
    peer->send("<x:dis.idl msg='first'/><dis.idl msg='second'/>");
    // The peer writes what its socket takes, and the rest of those megabytes each time it is polled.
    for (int round = 0; round < 1000 && heard.empty(); ++round) {
        peer->receive();
        settle();
    }

    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_TRUE(client->isConnected());
}

} // namespace
} // namespace vesko
