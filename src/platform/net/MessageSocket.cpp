#include "platform/net/MessageSocket.h"

#include "platform/core/Services.h"
#include "platform/net/MessageSplitter.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <deque>

namespace vesko {

using asio::ip::tcp;

namespace {

/// Reading stops here even when the messages are cheap, so that a flood cannot fill the memory faster than it is
/// handled.
constexpr int MAX_READS_PER_POLL = 16;
constexpr std::size_t READ_SIZE = 64 << 10;
constexpr std::uint32_t LAST_PORT = 65535;

/// Shared by all sockets, so that closing one never waits for its name lookup.
struct Reactor {
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
};

} // namespace

/// One attempt to connect and what follows from it. Asio's handlers only note their outcome here; `poll` reports it.
struct MessageSocket::Link : std::enable_shared_from_this<Link> {
    enum class State { Forbidden, Connecting, Answered, Open, Ended };

    void lookUp(const std::string& host, std::uint32_t port) {
        const auto onFound = [weak = weak_from_this()](std::error_code failure, const auto& endpoints) {
            if (const auto self = weak.lock()) {
                self->untried.assign(endpoints.begin(), endpoints.end());
                self->dialNext(failure ? failure : asio::error::host_not_found);
            }
        };
        resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, onFound);
    }

    /// Asio's own loop over endpoints would come back to the socket after an abandoned link has destroyed it.
    void dialNext(std::error_code lastFailure) {
        if (untried.empty()) {
            answer(lastFailure);
            return;
        }
        std::error_code ignored;
        socket.close(ignored);
        socket.async_connect(untried.front(), [weak = weak_from_this()](std::error_code failure) {
            if (const auto self = weak.lock())
                failure ? self->dialNext(failure) : self->answer(failure);
        });
        untried.pop_front();
    }

    void answer(std::error_code failure) {
        error = failure;
        if (!error)
            socket.non_blocking(true, error);
        if (!error)
            socket.set_option(tcp::no_delay(true), error);
        state = State::Answered;
    }

    void flush() {
        while (!outgoing.empty() && !error) {
            std::error_code failure;
            outgoing.erase(0, socket.write_some(asio::buffer(outgoing), failure));
            if (failure == asio::error::would_block)
                return;
            error = failure;
        }
    }

    void end() {
        std::error_code ignored;
        socket.close(ignored);
        state = State::Ended;
    }

    std::shared_ptr<asio::io_context> context = instance<Reactor>().context;
    tcp::resolver resolver{*context};
    tcp::socket socket{*context};
    std::deque<tcp::endpoint> untried;
    State state = State::Connecting;
    std::error_code error;
    std::string outgoing;
    std::vector<char> incoming = std::vector<char>(READ_SIZE);
    MessageSplitter splitter;
    /// Messages that have been read but not yet delivered, because their turn's time ran out.
    std::deque<std::string> waiting;
    long lastTurnDelivered = -1;
    bool delivering = false;
};

MessageSocket::MessageSocket() {
    eventLoop().addPoller(this);
}

MessageSocket::~MessageSocket() = default;

void MessageSocket::connect(std::string_view host, std::uint32_t port) {
    close();
    _link = std::make_shared<Link>();
    if (host.empty() || port > LAST_PORT)
        _link->state = Link::State::Forbidden;
    else
        _link->lookUp(std::string(host), port);
}

void MessageSocket::send(std::string_view message) {
    if (!connected())
        return;
    std::ranges::remove_copy(message, std::back_inserter(_link->outgoing), '\0');
    _link->outgoing += '\0';
    _link->flush();
}

void MessageSocket::close() {
    if (const auto link = std::exchange(_link, nullptr))
        link->end();
}

bool MessageSocket::connected() const {
    return _link && _link->state == Link::State::Open;
}

bool MessageSocket::busy() const {
    if (!_link || _link->state == Link::State::Ended || _link->delivering)
        return false;
    // Messages held back for the next turn wait for frames, not for the network.
    if (!_link->waiting.empty())
        return false;
    std::error_code ignored;
    return !connected() || _link->socket.available(ignored) > 0;
}

void MessageSocket::poll() {
    const auto link = _link;
    if (!link)
        return;

    if (link->state == Link::State::Forbidden) {
        close();
        onSecurityError.dispatch("no such host or port");
    }
    if (link->state == Link::State::Connecting) {
        link->context->restart();
        link->context->poll();
    }
    if (link->state == Link::State::Answered)
        finishConnecting(link);
    if (link->state == Link::State::Open) {
        link->flush();
        receive(link);
    }
}

void MessageSocket::finishConnecting(const std::shared_ptr<Link>& link) {
    if (link->error) {
        close();
        onIoError.dispatch(link->error.message());
        return;
    }
    link->state = Link::State::Open;
    onConnect.dispatch();
}

void MessageSocket::receive(const std::shared_ptr<Link>& link) {
    // A listener that runs the loop itself, to wait for something, gets no message of this socket inside its own.
    if (link->delivering)
        return;
    for (int reads = 0; reads < MAX_READS_PER_POLL; ++reads) {
        if (!deliver(link) || !link->waiting.empty())
            return;

        // Only with nothing waiting, so that the end of the stream is told after everything that came before it.
        std::error_code failure;
        const std::size_t size = link->socket.read_some(asio::buffer(link->incoming), failure);
        for (std::string& message : link->splitter.feed({link->incoming.data(), size}))
            link->waiting.push_back(std::move(message));
        if (!failure)
            continue;

        // After a failed write, what the peer had still said has been delivered by now.
        if (!link->error && failure != asio::error::would_block)
            link->error = failure;
        if (link->error)
            finishClosing(link);
        return;
    }
    deliver(link);
}

bool MessageSocket::deliver(const std::shared_ptr<Link>& link) {
    link->delivering = true;
    while (!link->waiting.empty() && (eventLoop().timeLeft() || link->lastTurnDelivered != eventLoop().turn())) {
        const std::string message = std::move(link->waiting.front());
        link->waiting.pop_front();
        link->lastTurnDelivered = eventLoop().turn();
        onMessage.dispatch(message);
        if (link != _link)
            break;
    }
    link->delivering = false;
    return link == _link;
}

void MessageSocket::finishClosing(const std::shared_ptr<Link>& link) {
    link->end();
    if (link->error != asio::error::eof)
        onIoError.dispatch(link->error.message());
    if (link == _link)
        onClose.dispatch();
}

} // namespace vesko
