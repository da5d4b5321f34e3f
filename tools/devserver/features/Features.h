#pragma once

namespace vesko::devserver {

class Server;

/// Gives the server everything that it can do.
void addFeatures(Server& server);

} // namespace vesko::devserver
