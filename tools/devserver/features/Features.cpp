/*
 * Builds the server's set of features, one addFeature call for each. Constructors such as those of
 * Login, MiniGames and Registration then hook up their own messages and web routes, so a new
 * feature answers nothing until it has a line in addFeatures.
 */
#include "devserver/features/Features.h"

#include "devserver/Server.h"
#include "devserver/features/Buddies.h"
#include "devserver/features/DefaultItems.h"
#include "devserver/features/FashionShow.h"
#include "devserver/features/Login.h"
#include "devserver/features/MiniGames.h"
#include "devserver/features/Portraits.h"
#include "devserver/features/Registration.h"
#include "devserver/features/Reports.h"
#include "devserver/features/Residents.h"
#include "devserver/features/Rooms.h"
#include "devserver/features/Shop.h"

namespace vesko::devserver {

void addFeatures(Server& server) {
    server.addFeature<Login>();
    server.addFeature<Rooms>();
    server.addFeature<DefaultItems>();
    server.addFeature<Residents>();
    server.addFeature<MiniGames>();
    server.addFeature<Shop>();
    server.addFeature<Buddies>();
    server.addFeature<Reports>();
    server.addFeature<Portraits>();
    server.addFeature<Registration>();
    server.addFeature<FashionShow>();
}

} // namespace vesko::devserver
