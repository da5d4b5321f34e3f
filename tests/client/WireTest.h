#pragma once

#include "client/net/LorvaneClient.h"
#include "devserver/Link.h"
#include "support/AppTest.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>

#include <optional>
#include <tuple>

namespace vesko {

/// A connection, and the means to feed it hand-written messages and to read the bytes that it writes.
class WireTest : public AppTest {
protected:
    /// What a listener of the message gets for that text; none when it is not called.
    template <class... Values>
    std::optional<std::tuple<Values...>> hear(const wire::Incoming<Values...>& message, std::string_view text) {
        std::optional<std::tuple<Values...>> heard;
        Object listener;
        client->addListener(message, &listener, [&](const Values&... values) { heard.emplace(values...); });
        client->onData(text);
        return heard;
    }

    /// Connects the client to a bare socket.
    void connectToPeer() {
        constexpr int PORT = 9200;
        _ports.emplace(StandIn::ownHost(), std::vector{PORT});
        client->connect(StandIn::ownHost(), PORT);
        settle();
        auto links = _ports->accept();
        ASSERT_EQ(links.size(), 1u);
        peer = std::move(links.front());
    }

    static void settle() {
        do {
            eventLoop().poll();
        } while (eventLoop().busy());
    }

    std::vector<std::string> frames() {
        settle();
        return peer->receive();
    }

    /// The payloads written since the last call, without their frames.
    std::vector<std::string> payloads() {
        std::vector<std::string> texts = frames();
        for (std::string& text : texts) {
            text.erase(text.rfind("</d>"));
            text.erase(0, text.find('>') + 1);
        }
        return texts;
    }

private:
    std::optional<devserver::Ports> _ports;

protected:
    std::unique_ptr<devserver::Link> peer;
    std::shared_ptr<LorvaneClient> client = std::make_shared<LorvaneClient>();
};

} // namespace vesko
