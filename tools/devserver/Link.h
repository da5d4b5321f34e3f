#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vesko::devserver {

/// One accepted TCP connection that carries zero-terminated messages. It never waits.
class Link {
public:
    virtual ~Link() = default;

    /// The port that it came in on.
    virtual int port() const = 0;
    /// The messages that have been completed since the last call.
    virtual std::vector<std::string> receive() = 0;
    virtual void send(std::string_view message) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
};

/// The listening sockets. Links must end before it does.
class Ports {
public:
    /// Throws std::runtime_error when the host is not a loopback address or a port is taken.
    Ports(const std::string& host, const std::vector<int>& ports);
    ~Ports();

    /// The connections that have come in since the last call.
    std::vector<std::unique_ptr<Link>> accept();
    /// Connections are refused from now on.
    void close();

private:
    struct Sockets;
    std::unique_ptr<Sockets> _sockets;
};

} // namespace vesko::devserver
