#include "devserver/features/Residents.h"

#include "devserver/Server.h"

namespace vesko::devserver {

namespace {

constexpr int SHORTEST_PAUSE = 4;
constexpr int LONGEST_PAUSE = 8;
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
        const Resident resident{server.addPlayer(*account), row};
        resident.player->joinRoom(row.attribute("room"));
        stroll(resident);
        actLater(resident);
    }
}

void Residents::actLater(const Resident& resident) {
    _server.after(_server.random(SHORTEST_PAUSE, LONGEST_PAUSE), [this, resident] {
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

void Residents::stroll(const Resident& resident) {
    const Element& row = resident.row;
    const int x = _server.random(row.number("left"), row.number("right"));
    const int y = _server.random(row.number("top"), row.number("bottom"));
    resident.player->walkTo(x, y);
}

void Residents::chat(const Resident& resident) {
    const std::vector<Element>& lines = resident.row.children();
    if (!lines.empty())
        resident.player->say(lines[_server.random(0, static_cast<int>(lines.size()) - 1)].text());
}

} // namespace vesko::devserver
