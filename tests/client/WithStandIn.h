#pragma once

// A connection and the stand-in, which share no protocol code, over real sockets.

#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "client/net/PasswordProof.h"
#include "support/AppTest.h"
#include "support/standin/StandIn.h"

#include <fmt/core.h>

namespace vesko {

using namespace ClientEvent;

inline constexpr int LOGIN_PORT = 9002;
inline constexpr int GAME_PORT = 9100;
inline constexpr std::string_view ROOM = "Zov Ererod Ade";

/// A client that answers the session key with its proof, and notes what it hears.
struct Visitor : Object {
    Visitor(const std::string& host, int port, std::string name, std::string password) {
        client->addListener(ON_CONNECT, this, [this] { client->requestLoginStart(); });
        client->addListener(LOGIN_START_OK, this, [this, name, password](const std::string& key) {
            client->setHashKey(key);
            client->requestLoginUser(name, passwordProof(password, key));
        });
        // Stays null until the login succeeds, so a null user after settle() means that it was
        // refused or is not finished.
        client->addListener(LOGIN_USER_OK, this, [this](const std::shared_ptr<User>& self) { user = self; });
        for (const auto* event : {&LOGIN_USER_FAIL, &LOGIN_USER_ALREADY_LOGGED_IN, &ON_CLOSE})
            client->addListener(*event, this, [this, event] { heard.emplace_back(event->tag); });

        noteAs(ROOM_USER_MOVED, "{} walks in {} to {},{}");
        noteAs(ROOM_USER_EMOTICON, "{} plays {}");
        noteAs(ROOM_USER_LEFT, "{} leaves {}");
        noteAs(ROOM_JOIN_FAIL, "no room {}");
        client->addListener(ROOM_CHAT, this, [this](const std::string& who, const OptionalText& line) {
            heard.push_back(who + " says " + line.value_or(""));
        });
        client->addListener(ROOM_USER_JOINED, this, [this](const std::string&, const std::shared_ptr<User>& who) {
            heard.push_back(*who->id + " comes");
        });
        client->connect(host, port);
    }

    template <class... Values>
    void noteAs(const wire::Incoming<Values...>& message, const char* words) {
        // The text is kept as a bare pointer and must outlive the listener, as a literal does. Its
        // placeholders are matched against the values only when a message arrives.
        client->addListener(message, this, [this, words](const Values&... values) {
            heard.push_back(fmt::format(fmt::runtime(words), values...));
        });
    }

    std::shared_ptr<LorvaneClient> client = std::make_shared<LorvaneClient>();
    std::shared_ptr<User> user;
    std::vector<std::string> heard;
};

class WithStandIn : public AppTest {
protected:
    void settle() {
        constexpr int ROUND_TRIPS = 6;
        // One pass is not enough, because an answer can set off the next request, as the key sets
        // off the proof. The inner loop steps both sides at least once even when the event loop is
        // idle.
        for (int trip = 0; trip < ROUND_TRIPS; ++trip) {
            do {
                eventLoop().step(FrameClock::FRAME);
                standIn.step();
            } while (eventLoop().busy());
        }
    }

    std::shared_ptr<Visitor> logIn(int port, std::string name, std::string password) {
        auto visitor = std::make_shared<Visitor>(standIn.host(), port, std::move(name), std::move(password));
        settle();
        return visitor;
    }

    std::shared_ptr<Visitor> enter(std::string name, std::string password, std::string_view room = ROOM) {
        auto visitor = logIn(GAME_PORT, std::move(name), std::move(password));
        // Both requests go out back to back, and the one settle() below serves them together.
        visitor->client->requestJoinServer(standIn.host(), "0.5");
        visitor->client->requestJoinRoom(room, "false");
        settle();
        return visitor;
    }

    StandIn standIn;
};

} // namespace vesko
