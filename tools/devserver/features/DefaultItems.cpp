#include "devserver/features/DefaultItems.h"

#include "devserver/Server.h"

namespace vesko::devserver {

DefaultItems::DefaultItems(Server& server) : Feature(server) {
    WorldData& world = server.world();
    const std::vector<OwnedItem> items = world.issueAll(world.section("defaults").words("items"));
    server.on("ava.gt.dis", [items](Session& session, const Element&) {
        session.send(Element("ava.gt.dis.ok").wrap("ust", toElements(items)));
    });
}

} // namespace vesko::devserver
