#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesko {

struct NetworkInterface {
    std::string name;
    /// Up and running.
    bool active = false;
    bool loopback = false;
    /// -1 when unknown.
    int mtu = -1;
    std::string hardwareAddress;
    std::vector<std::string> addresses;
};

/// The device's network interfaces. Loopback counts as a network, since the stand-in world lives there.
class NetworkInterfaces {
public:
    std::vector<NetworkInterface> list() const;
    bool reachable() const;

    /// For tests: from now on the device has these interfaces. An empty list takes it off the network.
    void pretend(std::vector<NetworkInterface> interfaces) { _pretended = std::move(interfaces); }

private:
    std::optional<std::vector<NetworkInterface>> _pretended;
};

NetworkInterfaces& networkInterfaces();

} // namespace vesko
