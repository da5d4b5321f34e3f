#pragma once

#include "devserver/Link.h"

#include <memory>
#include <string>
#include <vector>

namespace vesko::devserver {

/// The listening sockets. Links must end before it does.
class Ports {
public:
    /// Throws std::runtime_error when the host is not a loopback address or a port is taken.
    Ports(const std::string& host, const std::vector<int>& ports);
    ~Ports();

    /// Whether the host is an IPv4 address of this machine's loopback, 127.x.y.z, the only one listened on.
    static bool isLoopback(const std::string& host);

    /// The connections that have come in since the last call.
    std::vector<std::unique_ptr<Link>> accept();
    /// Connections are refused from now on.
    void close();

private:
    struct Sockets;
    std::unique_ptr<Sockets> _sockets;
};

} // namespace vesko::devserver
