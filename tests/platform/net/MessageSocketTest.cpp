/*
 * Checks the splitting of a byte stream into zero-terminated messages, first alone and then
 * through a socket connected to a plain asio peer on the loopback interface. The peer's calls
 * block, while the socket under test moves on only as the event loop is run. Each event is noted
 * as a line in `heard`, so one comparison checks what was raised and in which order.
 */
#include "platform/net/MessageSocket.h"
#include "platform/net/MessageSplitter.h"
#include "support/AppTest.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <future>

namespace vesko {
namespace {

using namespace std::string_literals;
using asio::ip::tcp;
using Lines = std::vector<std::string>;

TEST(MessageSplitter, MessagesArriveWholeWhereverTheStreamIsCut) {
    const std::string stream = "<a/>\0\0<b t='é'/>\0rest"s;
    // The cut takes every place from before the first byte to after the last, so either half may
    // be empty. Two zeros in a row make an empty message, and "rest" is held back because no zero
    // ends it.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        MessageSplitter splitter;
        Lines messages = splitter.feed(stream.substr(0, cut));
        std::ranges::move(splitter.feed(stream.substr(cut)), std::back_inserter(messages));
        EXPECT_EQ(messages, (Lines{"<a/>", "", "<b t='é'/>"})) << cut;
    }
}

struct Sockets : AppTest {
    Sockets() {
        socket->onConnect.add(&owner, [this] { heard.push_back("connect"); });
        // Only the first 20 characters are noted, which keeps a failure readable when a message is
        // huge.
        socket->onMessage.add(&owner, [this](std::string_view text) { heard.emplace_back(text.substr(0, 20)); });
        socket->onClose.add(&owner, [this] { heard.push_back("close"); });
        socket->onIoError.add(&owner, [this] { heard.push_back("io error"); });
        socket->onSecurityError.add(&owner, [this] { heard.push_back("security error"); });
    }

    tcp::socket connect() {
        socket->connect("localhost", listener.local_endpoint().port());
        EXPECT_TRUE(heard.empty());
        // The system completes the handshake for a listening port by itself, so the connect event
        // can come before accept() is called.
        hear(1);
        return listener.accept();
    }

    const Lines& hear(std::size_t count) {
        while (heard.size() < count)
            eventLoop().poll();
        // One more turn after the expected count, so that a surplus event shows up in the
        // comparison.
        eventLoop().poll();
        return heard;
    }

    asio::io_context context;
    double now = 0;
    tcp::acceptor listener{context, {asio::ip::address_v4::loopback(), 0}};
    std::shared_ptr<MessageSocket> socket = std::make_shared<MessageSocket>();
    Lines heard;
};

TEST_F(Sockets, CarriesMessagesBothWaysAndReportsThePeersClose) {
    tcp::socket peer = connect();
    // The zero inside the text is left out and one is added as the end mark, so three bytes
    // arrive: a, b and zero.
    socket->send("a\0b"s);
    std::string received(3, ' ');
    asio::read(peer, asio::buffer(received));
    EXPECT_EQ(received, "ab\0"s);

    // "cut" has no end mark when the peer closes, so it is never raised as a message.
    asio::write(peer, asio::buffer("one\0two\0cut"s));
    peer.close();
    EXPECT_EQ(hear(4), (Lines{"connect", "one", "two", "close"}));
    EXPECT_FALSE(socket->connected());
}

TEST_F(Sockets, AHugeMessageIsSentWithoutBlockingAndDroppedWhenReceived) {
    tcp::socket peer = connect();
    const std::string huge(MessageSplitter::MAX_MESSAGE_SIZE + 1, 'x');
    // Nobody reads at the peer yet, so a send that blocked would hang here.
    socket->send(huge);
    socket->send("next");
    auto echo = std::async(std::launch::async, [&] {
        // Six more bytes: the four of "next" and the two end marks.
        std::string received(huge.size() + 6, ' ');
        asio::read(peer, asio::buffer(received));
        asio::write(peer, asio::buffer(received));
    });
    EXPECT_EQ(hear(2), (Lines{"connect", "next"}));
}

TEST_F(Sockets, AFloodIsSpreadOverTurnsEachMessageOnceInOrderWithTheCloseLast) {
    tcp::socket peer = connect();
    heard.clear();
    // Every message takes three milliseconds of the loop's own clock.
    eventLoop().setClock([this] { return now; });
    socket->onMessage.add(&owner, [this](std::string_view text) {
        now += 0.003;
        if (text != "4")
            return;
        // A listener that waits by running the loop gets nothing of this socket inside its own call.
        const std::size_t before = heard.size();
        // The nested turn comes while "4" is being handed on; "5" must wait until this call
        // returns, or the order would break.
        eventLoop().step(FrameClock::FRAME);
        EXPECT_EQ(heard.size(), before);
    });
    // Each message has a literal of its own because "\01" in one literal would be read as a single
    // octal escape.
    asio::write(peer, asio::buffer("0\0"
                                   "1\0"
                                   "2\0"
                                   "3\0"
                                   "4\0"
                                   "5\0"
                                   "6\0"
                                   "7\0"
                                   "8\0"
                                   "9\0"s));
    peer.close();

    std::vector<Lines> turns;
    while (turns.size() < 10 && std::ranges::find(heard, "close") == heard.end()) {
        heard.clear();
        eventLoop().step(FrameClock::FRAME);
        turns.push_back(heard);
        // What waits for the next turn waits for a frame, not for the network.
        EXPECT_FALSE(eventLoop().busy());
    }
    // Three messages take 9 ms and use up a turn, so ten need four turns, and the close waits
    // behind the last.
    EXPECT_EQ(turns, (std::vector<Lines>{{"0", "1", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"9", "close"}}));
}

TEST_F(Sockets, ABrokenConnectionRaisesTheErrorAndThenTheClose) {
    tcp::socket peer = connect();
    // Lingering for zero seconds makes close() reset the connection instead of ending it in order.
    peer.set_option(tcp::socket::linger(true, 0));
    peer.close();
    EXPECT_EQ(hear(3), (Lines{"connect", "io error", "close"}));
}

TEST_F(Sockets, NothingComesAfterAListenerHasClosedAndDroppedTheSocket) {
    tcp::socket peer = connect();
    // Runs after the fixture's own listener, so "one" is noted before the socket goes. A close
    // from this side raises no close event.
    socket->onMessage.add(&owner, [this] {
        socket->close();
        socket.reset();
    });
    asio::write(peer, asio::buffer("one\0two\0"s));
    peer.close();
    EXPECT_EQ(hear(2), (Lines{"connect", "one"}));
}

TEST_F(Sockets, AFailedConnectRaisesOnlyItsError) {
    const auto port = listener.local_endpoint().port();
    listener.close();
    socket->connect("127.0.0.1", port);
    hear(1);
    // 70000 is above the highest port, 65535, and is reported as a security error, not as an I/O
    // error.
    socket->connect("127.0.0.1", 70000);
    EXPECT_EQ(hear(2), (Lines{"io error", "security error"}));
}

} // namespace
} // namespace vesko
