#include "support/journey/Journey.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/net/Http.h"
#include "platform/net/MessageSocket.h"

namespace vesko {
namespace {

using Journeys = Journey;

TEST_F(Journeys, TheNetworkTakesNoTimeOnTheAppsClocks) {
    std::string heard;
    const auto socket = std::make_shared<MessageSocket>();
    socket->onConnect.add(socket.get(), [&] { heard += "connected "; });
    socket->onMessage.add(socket.get(), [&](std::string_view message) {
        heard += message;
        http().get(socket, Address(standIn.webUrl()).path("/missing"), [&](auto) { heard += " answered"; });
    });

    socket->connect(standIn.host(), devserver::Server::LOGIN_PORTS[0]);
    driver.step();
    ASSERT_EQ(heard, "connected ");
    standIn.push("<hello/>");
    driver.step();

    EXPECT_EQ(heard, "connected <hello/> answered");
    EXPECT_EQ(standIn.fetched(), std::vector<std::string>{"/missing"});
}

TEST_F(Journeys, AnAppThatHasRunAndDrawnLeavesNothingBehind) {
    launch();
    wait(10);
    press(Key::Back);
    ASSERT_TRUE(waitForText("Are you sure?"));
    EXPECT_EQ(picture().width(), 1024);

    quit();

    EXPECT_EQ(LiveCounts::now(), LiveCounts());
}

} // namespace
} // namespace vesko
