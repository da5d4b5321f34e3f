/*
 * Answers "ava.gt.dis" with the default items that suit the player's gender.
 */
#include "devserver/features/DefaultItems.h"

#include "devserver/Server.h"

namespace vesko::devserver {

DefaultItems::DefaultItems(Server& server) : Feature(server) {
    WorldData& world = server.world();
    // Issued once, so the ids are the same for each player and request.
    const std::vector<OwnedItem> items = world.issueAll(world.section("defaults").words("items"));
    server.on("ava.gt.dis", [items](Session& session, const Element&) {
        const std::string otherGender = session.account->gender == "female" ? "m" : "f";
        std::vector<OwnedItem> fitting = items;
        // For a "female" account this drops "m" and keeps "f" and "u".
        std::erase_if(fitting, [&](const OwnedItem& owned) { return owned.item->row.attribute("gn") == otherGender; });
        session.send(Element("ava.gt.dis.ok").wrap("ust", toElements(fitting)));
    });
}

} // namespace vesko::devserver
