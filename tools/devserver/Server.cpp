/*
 * Runs the server in steps driven by the caller. step() holds the lock while it accepts
 * connections, hands each session's requests to the handler registered for their tag, drops closed
 * sessions, moves the clock on and runs the delayed calls that have come due. Clients and scripted
 * players sit in the same _sessions list and are served alike, and features hear of what happens
 * to players through notify().
 */
#include "devserver/Server.h"

#include "devserver/ClientSession.h"
#include "devserver/RoomFloor.h"
#include "devserver/features/Features.h"

#include <algorithm>

namespace vesko::devserver {
namespace {

std::vector<int> portsOf(const WorldData& world) {
    std::vector<int> ports(std::begin(Server::LOGIN_PORTS), std::end(Server::LOGIN_PORTS));
    for (const GameServer& server : world.servers)
        ports.push_back(server.port);
    return ports;
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here: _options has
// to come before _world, and _world before _ports, which listens on the ports it names.
Server::Server(Options options)
    : _options(std::move(options)),
      _world(_options.dataFile),
      _ports(_options.host, portsOf(_world)),
      _chance(_options.seed),
      _web(_options.host, _options.webPort, _options.contentFolder, _lock) {
    const std::lock_guard lock(_lock);
    addFeatures(*this);
}

Server::~Server() = default;

void Server::step(double seconds) {
    const std::lock_guard lock(_lock);
    acceptClients();

    // A handler may add a scripted player.
    const auto present = _sessions;
    for (const auto& session : present) {
        for (const Element& request : session->takeRequests())
            serve(*session, request);
        // Done after each session, so that the next one's requests are served with the closed ones
        // already gone.
        endClosedSessions();
    }

    // The clock moves after the requests: at 10, a handler's after(0.5) is due at 10.5 and runs
    // within this very step if the step is one second long.
    _now += seconds;
    runDueSteps();
}

void Server::after(double seconds, std::function<void()> call) {
    _steps.emplace(_now + seconds, std::move(call));
}

int Server::random(int lowest, int highest) {
    // Both ends can come up, and lowest must not exceed highest.
    return std::uniform_int_distribution(lowest, highest)(_chance);
}

void Server::on(std::string tag, Handler handler, Access access) {
    _services.insert_or_assign(std::move(tag), Service{std::move(handler), access});
}

std::vector<Session*> Server::sessions() const {
    std::vector<Session*> open;
    for (const auto& session : _sessions) {
        if (session->isOpen())
            open.push_back(session.get());
    }
    return open;
}

Session* Server::findPlayer(std::string_view name) const {
    for (Session* session : sessions()) {
        if (session->online && session->name() == name)
            return session;
    }
    return nullptr;
}

std::vector<Session*> Server::playersIn(std::string_view room) const {
    std::vector<Session*> players = sessions();
    // An empty name would otherwise match the sessions whose own room is empty.
    std::erase_if(players, [room](const Session* session) { return room.empty() || session->room != room; });
    return players;
}

std::vector<Spot> Server::spotsIn(std::string_view room, const Session* except) const {
    std::vector<Spot> spots;
    for (const Session* player : playersIn(room)) {
        if (player != except)
            spots.push_back({player->x, player->y});
    }
    return spots;
}

Spot Server::arrivalIn(const RoomInfo& room, const Session& player) {
    // The first feature that answers decides; the rest are not asked.
    for (const auto& each : _features) {
        if (const std::optional<Spot> spot = each->arrivalIn(room, player))
            return *spot;
    }
    return RoomFloor(room).arrival(spotsIn(room.name, &player), player.isScripted());
}

void Server::walk(Session& player, Spot to) {
    // The player counts as standing at its destination from now on, for spotsIn() too, so the old
    // spot is kept for the features.
    Spot from{player.x, player.y};
    player.x = to.x;
    player.y = to.y;
    Element moved("rm.us.mv");
    tellRoom(player.room, moved.with("un", player.name()).with("rn", player.room).with("x", to.x).with("y", to.y));
    notify(&Feature::onWalked, player, from);
}

void Server::tellRoom(std::string_view room, const Element& message, const Session* except) const {
    const std::string text = message.toXml();
    for (Session* player : playersIn(room)) {
        if (player != except)
            player->sendText(text);
    }
}

std::shared_ptr<ScriptedPlayer> Server::addPlayer(Account& account, std::string serverName) {
    auto player = std::make_shared<ScriptedPlayer>();
    player->account = &account;
    // at() throws if no name was given and the world has no servers.
    player->serverName = serverName.empty() ? _world.servers.at(0).name : std::move(serverName);
    player->online = true;
    _sessions.push_back(player);
    // Comes last, so that features find the player online and in the list.
    notify(&Feature::onServerJoined, *player);
    return player;
}

void Server::acceptClients() {
    for (std::unique_ptr<Link>& link : _ports.accept()) {
        const auto gameServer = std::ranges::find(_world.servers, link->port(), &GameServer::port);
        auto session = std::make_shared<ClientSession>(
            std::move(link),
            [this](std::string fault) {
                if (onFault)
                    onFault(std::move(fault));
            },
            [this](std::string_view message) {
                if (onSent)
                    onSent(message);
            });
        if (gameServer != _world.servers.end())
            session->serverName = gameServer->name;
        _sessions.push_back(std::move(session));
    }
}

void Server::serve(Session& session, const Element& request) {
    // onRequest, when set, sees the request first and swallows it by returning false.
    if (onRequest && !onRequest(session, request))
        return;
    const auto entry = _services.find(request.tag());
    if (entry == _services.end())
        return;
    // A copy, because a handler may replace itself.
    const Service service = entry->second;
    if (service.access == Access::Anyone || session.account)
        service.handler(session, request);
}

void Server::endClosedSessions() {
    // The copy keeps each session alive through onSessionEnded() after it has left the list, and
    // lets the list change during the loop.
    const auto present = _sessions;
    for (const auto& session : present) {
        if (session->isOpen())
            continue;
        std::erase(_sessions, session);
        // Clears the mark before telling the features, so that an ending is announced once, and
        // not for a session that was not online.
        if (std::exchange(session->online, false))
            notify(&Feature::onSessionEnded, *session);
    }
}

void Server::runDueSteps() {
    // Taken out first, so that a step which sets itself again with no delay waits for the next round.
    std::vector<std::function<void()>> due;
    // Earliest first; a call due exactly now runs too.
    while (!_steps.empty() && _steps.begin()->first <= _now)
        due.push_back(std::move(_steps.extract(_steps.begin()).mapped()));
    for (const auto& call : due)
        call();
}

} // namespace vesko::devserver
