#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/Signal.h"

#include <string>
#include <string_view>

namespace vesko {

/// A TCP connection that carries zero-terminated text messages. Nothing blocks, and every signal comes between
/// frames, never inside the call that caused it. Make it with `std::make_shared`, so that a listener may drop it.
///
/// Messages are delivered in order while the loop's turn has time left; the rest wait for the next turn, and the end of
/// the stream is told only after the last of them.
class MessageSocket final : public Poller {
public:
    MessageSocket();
    ~MessageSocket() override;

    /// Looks the host up and connects. An earlier connection is closed first.
    void connect(std::string_view host, std::uint32_t port);
    /// Does nothing unless connected. Zero bytes inside `message` are left out.
    void send(std::string_view message);
    /// No signal comes afterwards, not even `onClose`.
    void close();
    bool connected() const;

    Signal<> onConnect;
    Signal<std::string_view> onMessage;
    /// The peer has closed the connection, or it has broken.
    Signal<> onClose;
    /// Connecting failed; or the connection broke, and `onClose` follows.
    Signal<std::string_view> onIoError;
    /// The endpoint is not one that may be connected to.
    Signal<std::string_view> onSecurityError;

    void poll() override;
    bool busy() const override;

private:
    struct Link;

    void finishConnecting(const std::shared_ptr<Link>& link);
    void receive(const std::shared_ptr<Link>& link);
    /// False when the link has been closed or replaced meanwhile.
    bool deliver(const std::shared_ptr<Link>& link);
    void finishClosing(const std::shared_ptr<Link>& link);

    std::shared_ptr<Link> _link;
};

} // namespace vesko
