#pragma once

#include "devserver/Server.h"

namespace vesko {

/// The stand-in world inside a test, on a loopback address of this process's own, so that tests run side by side.
/// Nothing happens but in step(). A frame with a wrong counter or digest fails the test.
class StandIn {
public:
    using Element = devserver::Element;

    /// A scripted player that remembers what it was sent.
    class Player {
    public:
        explicit Player(std::shared_ptr<devserver::ScriptedPlayer> session);

        /// `walkTo`, `say`, `emote`, `joinRoom`, `request`, `close`, ...
        devserver::ScriptedPlayer* operator->() const { return _session.get(); }
        std::vector<Element> heard(std::string_view tag) const;
        /// Everything, oldest first.
        const std::vector<Element>& heard() const { return *_heard; }

    private:
        std::shared_ptr<devserver::ScriptedPlayer> _session;
        std::shared_ptr<std::vector<Element>> _heard;
    };

    /// The host of `options` is replaced.
    explicit StandIn(devserver::Options options = {});

    /// The loopback address that belongs to this process.
    static std::string ownHost();

    void step(double seconds = 0) { _server.step(seconds); }

    devserver::Server& server() { return _server; }
    devserver::WorldData& world() { return _server.world(); }
    const std::string& host() const { return _server.options().host; }
    /// "http://host:port", without a slash at the end.
    std::string webUrl() const;

    /// From now on everyone arrives at the entry of each room, as in rooms without a floor: for tests that measure
    /// walks from there.
    void arriveAtEntries();

    /// Puts a player online and, unless the name is empty, into the room. A name that the data file does not have gets
    /// an account that looks like the file's first.
    Player addPlayer(const std::string& name, std::string_view room = "Zov Ererod Ade");

    /// The requests that clients have sent, oldest first. Scripted players' are left out.
    const std::vector<Element>& received() const { return _received; }
    std::vector<Element> received(std::string_view tag) const;
    std::vector<std::string> receivedTags() const;
    void clearReceived() { _received.clear(); }
    /// Every message that the server has sent to clients on a connection, oldest first; what push() sent is left out.
    const std::vector<std::string>& sent() const { return _sent; }
    /// The paths that the web server has been asked for.
    std::vector<std::string> fetched() const;

    /// Sends any text, XML or not, to the client that connected last.
    void push(std::string_view text);
    void push(const Element& message) { push(message.toXml()); }

    /// From now on, clients get this text in answer to that request.
    void refuse(std::string tag, std::string reply);
    /// From now on, clients get no answer to that request.
    void ignore(std::string tag) { refuse(std::move(tag), {}); }
    /// Undoes refuse() and ignore().
    void serveAgain(const std::string& tag) { _overrides.erase(tag); }
    /// The web server answers 404 for the paths that begin so.
    void withhold(std::string pathPrefix);
    /// Closes every client's connection.
    void hangUp();
    std::size_t connectionCount() const { return clients().size(); }

private:
    std::vector<devserver::Session*> clients() const;
    bool admit(devserver::Session& session, const Element& request);

    std::vector<Element> _received;
    std::vector<std::string> _sent;
    bool _pushing = false;
    std::map<std::string, std::string> _overrides;
    mutable std::mutex _fetchedLock;
    std::vector<std::string> _fetched;
    /// Last, so that its web threads end before the log that they write to.
    devserver::Server _server;
};

} // namespace vesko
