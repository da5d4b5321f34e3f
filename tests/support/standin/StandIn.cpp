/*
 * Runs a devserver inside the test and records its traffic through hooks that the constructor
 * sets. A client's request passes admit(), which logs it and decides whether the server goes on to
 * handle it; outgoing messages are logged as they are sent, and a server fault fails the test. The
 * fetched paths have a lock of their own because the web server's threads write them. Scripted
 * players share the server but stay out of the request log and the list of clients.
 */
#include "support/standin/StandIn.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vesko {
namespace {

using devserver::Element;

devserver::Options onOwnAddress(devserver::Options options) {
    options.host = StandIn::ownHost();
    return options;
}

// Works on its own copy of the messages, so filtering leaves the caller's log whole.
std::vector<Element> withTag(std::vector<Element> messages, std::string_view tag) {
    std::erase_if(messages, [tag](const Element& message) { return message.tag() != tag; });
    return messages;
}

} // namespace

StandIn::Player::Player(std::shared_ptr<devserver::ScriptedPlayer> session)
    : _session(std::move(session)), _heard(std::make_shared<std::vector<Element>>()) {
    // The handler shares the log rather than pointing at this Player, so a Player can be moved or
    // copied, and its copies see the same messages.
    _session->onMessage = [heard = _heard](const Element& message) { heard->push_back(message); };
}

std::vector<Element> StandIn::Player::heard(std::string_view tag) const {
    return withTag(*_heard, tag);
}

StandIn::StandIn(devserver::Options options) : _server(onOwnAddress(std::move(options))) {
    // This hook and the others that log hold `this`, so the object must stay where it was built.
    _server.onRequest = std::bind_front(&StandIn::admit, this);
    _server.onSent = [this](std::string_view message) {
        if (!_pushing)
            _sent.emplace_back(message);
    };
    _server.onFault = [](const std::string& fault) { ADD_FAILURE() << "The stand-in says: " << fault; };
    _server.web().onFetch([this](const std::string& path) {
        const std::lock_guard lock(_fetchedLock);
        _fetched.push_back(path);
    });
}

std::string StandIn::ownHost() {
    // A process id has at most 22 bits. The offset keeps clear of 127.0.x.y, where a developer's own stand-in runs.
    const int id = getpid();
    // For example, process 70000 gets 127.65.17.112. With 22 bits the second number runs from 64
    // to 127.
    return fmt::format("127.{}.{}.{}", 64 + (id >> 16), (id >> 8) & 255, id & 255);
}

std::string StandIn::webUrl() const {
    return fmt::format("http://{}:{}", host(), _server.options().webPort);
}

void StandIn::arriveAtEntries() {
    for (auto& [name, room] : world().rooms)
        room.floor.clear();
}

StandIn::Player StandIn::addPlayer(const std::string& name, std::string_view room) {
    devserver::Account* account = world().findAccount(name);
    if (!account) {
        // Starts from the file's first account, then replaces the name and empties the buddies, so
        // the new player does not inherit that account's list.
        Element row = world().section("accounts").child("account");
        account = &world().addAccount(row.with("name", name).with("buddies", ""));
    }
    Player player(_server.addPlayer(*account));
    if (!room.empty())
        player->joinRoom(room);
    // Lets the server deal with the joining before the player is handed back, without moving its
    // time on.
    step();
    return player;
}

std::vector<Element> StandIn::received(std::string_view tag) const {
    return withTag(_received, tag);
}

std::vector<std::string> StandIn::receivedTags() const {
    std::vector<std::string> tags;
    for (const Element& request : _received)
        tags.push_back(request.tag());
    return tags;
}

std::vector<std::string> StandIn::fetched() const {
    const std::lock_guard lock(_fetchedLock);
    return _fetched;
}

void StandIn::push(std::string_view text) {
    // Gives a client that is just connecting the chance to appear in the list.
    step();
    const std::vector<devserver::Session*> open = clients();
    ASSERT_FALSE(open.empty()) << "No client is connected to be sent " << text;
    // Raised around the send so that the onSent hook leaves this text out of `_sent`.
    _pushing = true;
    open.back()->sendText(text);
    _pushing = false;
}

void StandIn::refuse(std::string tag, std::string reply) {
    // A later call for the same tag replaces the earlier reply. An empty reply means silence,
    // which is how ignore() works.
    _overrides.insert_or_assign(std::move(tag), std::move(reply));
}

void StandIn::withhold(std::string pathPrefix) {
    _server.web().addRoute(std::move(pathPrefix), [](const std::string&) { return devserver::Page{.status = 404}; });
}

void StandIn::hangUp() {
    step();
    // Loops over the copied list that clients() returns, so closing a session cannot disturb the
    // loop.
    for (devserver::Session* client : clients())
        client->close();
}

std::vector<devserver::Session*> StandIn::clients() const {
    std::vector<devserver::Session*> open = _server.sessions();
    std::erase_if(open, [](const devserver::Session* session) { return session->isScripted(); });
    return open;
}

bool StandIn::admit(devserver::Session& session, const Element& request) {
    if (session.isScripted())
        return true;
    // Logged before the overrides are looked up, so a request that is refused or ignored still
    // shows in received().
    _received.push_back(request);

    const auto reply = _overrides.find(request.tag());
    if (reply == _overrides.end())
        return true;
    if (!reply->second.empty())
        session.sendText(reply->second);
    // False keeps the server from handling the request, so the client gets the override alone, or
    // nothing.
    return false;
}

} // namespace vesko
