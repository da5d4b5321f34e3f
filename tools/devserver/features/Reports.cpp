/*
 * Keeps a report under the session's name when the account it is about exists, and otherwise drops
 * it without a reply.
 */
#include "devserver/features/Reports.h"

#include "devserver/Server.h"

namespace vesko::devserver {

Reports::Reports(Server& server) : Feature(server) {
    server.on("rep.us", this, &Reports::report);
}

void Reports::report(Session& session, const Element& request) {
    if (_server.world().findAccount(request.attribute("ne1")))
        _reports.push_back({session.name(), request.attribute("ne1"), request.attribute("ne2")});
}

} // namespace vesko::devserver
