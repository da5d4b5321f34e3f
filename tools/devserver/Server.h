#pragma once

#include "devserver/Feature.h"
#include "devserver/Options.h"
#include "devserver/Ports.h"
#include "devserver/ScriptedPlayer.h"
#include "devserver/WebServer.h"
#include "devserver/WorldData.h"

#include <random>

namespace vesko::devserver {

/// The stand-in for the login servers, the game servers and the content server.
///
/// It reads no clock and, the web server aside, has no thread: nothing happens but inside step().
class Server {
public:
    using Handler = std::function<void(Session&, const Element& request)>;

    /// Whom a request is served for. From anyone else it is ignored.
    enum class Access { Anyone, LoggedIn };

    static constexpr int LOGIN_PORTS[] = {9001, 9002, 9003};

    /// Listens at once. Throws std::runtime_error when it cannot.
    explicit Server(Options options);
    ~Server();

    /// Serves what has come in, moves the clock on, and runs the steps that are due.
    void step(double seconds);
    /// Seconds since the start.
    double now() const { return _now; }
    /// Steps that are due together run in the order given.
    void after(double seconds, std::function<void()> call);
    /// From `lowest` to `highest`, both included.
    int random(int lowest, int highest);

    /// Serves a request tag, in place of whoever served it before.
    void on(std::string tag, Handler handler, Access access = Access::LoggedIn);
    template <class Kind>
    void on(std::string tag, Kind* feature, void (Kind::*serve)(Session&, const Element&),
            Access access = Access::LoggedIn) {
        on(std::move(tag), std::bind_front(serve, feature), access);
    }

    template <class Kind>
    void addFeature() {
        _features.push_back(std::make_unique<Kind>(*this));
    }
    template <class Kind>
    Kind& feature() {
        for (const auto& each : _features) {
            if (auto* found = dynamic_cast<Kind*>(each.get()))
                return *found;
        }
        throw std::logic_error("the stand-in has no such feature");
    }
    /// Tells every feature: `notify(&Feature::onRoomJoined, session)`.
    template <class Hook, class... Args>
    void notify(Hook hook, Args&... args) {
        for (const auto& each : _features)
            (each.get()->*hook)(args...);
    }

    /// Every open session, whether it has logged in or not, oldest first.
    std::vector<Session*> sessions() const;
    /// The session in which that player is online; null when there is none.
    Session* findPlayer(std::string_view name) const;
    std::vector<Session*> playersIn(std::string_view room) const;
    /// Where those in the room stand, or are walking to, but for `except`.
    std::vector<Spot> spotsIn(std::string_view room, const Session* except = nullptr) const;
    /// Where the player arrives in the room: where the feature that keeps the room puts it, or else where its floor
    /// has room, clear of everyone else in it.
    Spot arrivalIn(const RoomInfo& room, const Session& player);
    /// Puts the player there, and tells everyone in its room, the player too, that it walks there.
    void walk(Session& player, Spot to);
    /// Does nothing for the empty name.
    void tellRoom(std::string_view room, const Element& message, const Session* except = nullptr) const;

    /// Puts a scripted player online, on the first game server unless another is named. It is in no room yet.
    std::shared_ptr<ScriptedPlayer> addPlayer(Account& account, std::string serverName = {});

    const Options& options() const { return _options; }
    WorldData& world() { return _world; }
    WebServer& web() { return _web; }
    /// New connections are refused from now on, but for the web server's.
    void closePorts() { _ports.close(); }

    /// Sees each request before its handler does, and keeps it from the handler by giving false.
    std::function<bool(Session&, const Element&)> onRequest;
    /// Is told why a client's frame was rejected.
    std::function<void(std::string)> onFault;
    /// Sees each message that goes to a client on a connection.
    std::function<void(std::string_view)> onSent;

private:
    struct Service {
        Handler handler;
        Access access;
    };

    void acceptClients();
    void serve(Session& session, const Element& request);
    void endClosedSessions();
    void runDueSteps();

    Options _options;
    WorldData _world;
    Ports _ports;
    std::vector<std::shared_ptr<Session>> _sessions;
    std::map<std::string, Service, std::less<>> _services;
    std::vector<std::unique_ptr<Feature>> _features;
    std::multimap<double, std::function<void()>> _steps;
    double _now = 0;
    std::mt19937 _chance;
    std::recursive_mutex _lock;
    /// Last, so that its threads end before anything that a route reads.
    WebServer _web;
};

} // namespace vesko::devserver
