/*
 * Listens on loopback ports and wraps each accepted connection in a TcpLink that exchanges
 * zero-terminated messages. The sockets are non-blocking: accept(), receive() and send() do what
 * is possible at once and return, so the caller has to keep calling them. Bytes that cannot be
 * handled yet wait in the link's two buffers.
 */
#include "devserver/Ports.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace vesko::devserver {
namespace {

using asio::ip::tcp;

class TcpLink final : public Link {
public:
    TcpLink(tcp::socket socket, int port) : _socket(std::move(socket)), _port(port) {
        asio::error_code ignored;
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    int port() const override { return _port; }
    bool isOpen() const override { return _socket.is_open(); }

    std::vector<std::string> receive() override {
        // Output that an earlier send() could not get rid of is tried again here; no timer or
        // thread does it.
        flush();

        asio::error_code error;
        std::array<char, 4096> chunk;
        // Reads until the socket reports an error: would_block means that it is drained, and
        // anything else, the end of the stream included, closes the link. Messages completed
        // before that are still returned.
        while (isOpen() && !error)
            _incoming.append(chunk.data(), _socket.read_some(asio::buffer(chunk), error));
        closeOnFailure(error);

        std::vector<std::string> messages;
        // After "ab\0cd" the message "ab" is returned, and "cd" stays until its zero arrives.
        for (std::size_t end = _incoming.find('\0'); end != std::string::npos; end = _incoming.find('\0')) {
            messages.push_back(_incoming.substr(0, end));
            _incoming.erase(0, end + 1);
        }
        return messages;
    }

    void send(std::string_view message) override {
        _outgoing.append(message).push_back('\0');
        flush();
    }

    void close() override {
        asio::error_code ignored;
        _socket.close(ignored);
    }

private:
    void flush() {
        asio::error_code error;
        while (isOpen() && !error && !_outgoing.empty())
            _outgoing.erase(0, _socket.write_some(asio::buffer(_outgoing), error));
        closeOnFailure(error);
    }

    void closeOnFailure(const asio::error_code& error) {
        if (error && error != asio::error::would_block)
            close();
    }

    tcp::socket _socket;
    int _port;
    std::string _incoming;
    std::string _outgoing;
};

} // namespace

struct Ports::Sockets {
    // Declared before the acceptors, so that it is destroyed after them; they need it until then.
    asio::io_context context;
    std::vector<tcp::acceptor> acceptors;
};

Ports::Ports(const std::string& host, const std::vector<int>& ports) : _sockets(std::make_unique<Sockets>()) {
    if (!isLoopback(host))
        throw std::runtime_error(fmt::format("{} is not a loopback address (127.x.y.z)", host));
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host);

    for (const int port : ports) {
        try {
            const tcp::endpoint endpoint(address, static_cast<asio::ip::port_type>(port));
            _sockets->acceptors.emplace_back(_sockets->context, endpoint).non_blocking(true);
        } catch (const asio::system_error& failure) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, failure.code().message()));
        }
    }
}

// Defined here because the unique_ptr needs the complete Sockets to delete it.
Ports::~Ports() = default;

bool Ports::isLoopback(const std::string& host) {
    asio::error_code error;
    // Only dotted IPv4 is parsed, so "localhost" and "::1" give an error and do not count as
    // loopback.
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
    return !error && address.is_loopback();
}

std::vector<std::unique_ptr<Link>> Ports::accept() {
    std::vector<std::unique_ptr<Link>> links;
    for (tcp::acceptor& acceptor : _sockets->acceptors) {
        asio::error_code error;
        for (tcp::socket socket = acceptor.accept(error); !error; socket = acceptor.accept(error))
            links.push_back(std::make_unique<TcpLink>(std::move(socket), acceptor.local_endpoint().port()));
    }
    return links;
}

void Ports::close() {
    // Links already accepted have their own sockets and stay open.
    _sockets->acceptors.clear();
}

} // namespace vesko::devserver
