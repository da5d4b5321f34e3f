#pragma once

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

} // namespace vesko::devserver
