#include "devserver/features/Residents.h"

#include "devserver/RoomFloor.h"
#include "devserver/Server.h"

#include <cmath>

namespace vesko::devserver {

namespace {

/// Between one act and the next: a walk, a chat line or an emote.
constexpr int SHORTEST_PAUSE = 4;
constexpr int LONGEST_PAUSE = 8;
/// How long a resident stands still after a walk.
constexpr int SHORTEST_REST = 8;
constexpr int LONGEST_REST = 15;
/// Pixels a second, at which the client walks every avatar.
constexpr double WALK_SPEED = 230;
/// The emotes that need no membership, without the tears.
constexpr int CHEERFUL_EMOTES[] = {0, 2, 3, 4, 5, 6};

} // namespace

Residents::Residents(Server& server) : Feature(server) {
    if (!server.options().lively)
        return;
    for (const Element& row : server.world().section("residents").children()) {
        Account* account = server.world().findAccount(row.attribute("account"));
        if (!account)
            throw std::runtime_error("the resident \"" + row.attribute("account") + "\" has no account");
        Resident& resident = _residents.emplace_back(Resident{server.addPlayer(*account), row});
        resident.player->joinRoom(row.attribute("room"));
        // Off the entry as soon as all have come in, which newcomers find free.
        _server.after(0, [this, &resident] { stroll(resident); });
        actLater(resident);
    }
}

void Residents::actLater(Resident& resident) {
    _server.after(_server.random(SHORTEST_PAUSE, LONGEST_PAUSE), [this, &resident] {
        switch (_server.random(0, 3)) {
        case 0:
            chat(resident);
            break;
        case 1:
            resident.player->emote(CHEERFUL_EMOTES[_server.random(0, std::size(CHEERFUL_EMOTES) - 1)]);
            break;
        default:
            stroll(resident);
        }
        actLater(resident);
    });
}

void Residents::stroll(Resident& resident) {
    ScriptedPlayer& player = *resident.player;
    const auto room = _server.world().rooms.find(player.room);
    if (_server.now() < resident.restsUntil || room == _server.world().rooms.end())
        return;
    const std::optional<Spot> spot =
        RoomFloor(room->second)
            .freeSpot({player.x, player.y}, _server.spotsIn(player.room, &player),
                      [this](int lowest, int highest) { return _server.random(lowest, highest); });
    if (!spot)
        return;

    const double walk = std::hypot(spot->x - player.x, spot->y - player.y) / WALK_SPEED;
    resident.restsUntil = _server.now() + walk + _server.random(SHORTEST_REST, LONGEST_REST);
    player.walkTo(spot->x, spot->y);
    // Taken at once, so that nobody else who strolls before the walk is served chooses it too.
    player.x = spot->x;
    player.y = spot->y;
}

void Residents::chat(const Resident& resident) {
    const std::vector<Element>& lines = resident.row.children();
    if (!lines.empty())
        resident.player->say(lines[_server.random(0, static_cast<int>(lines.size()) - 1)].text());
}

} // namespace vesko::devserver
