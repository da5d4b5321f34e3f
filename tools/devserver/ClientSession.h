#pragma once

#include "devserver/Link.h"
#include "devserver/Session.h"

#include <functional>

namespace vesko::devserver {

/// A client on a connection. A frame with a wrong form, counter or digest is reported and ends the connection.
class ClientSession final : public Session {
public:
    /// `reportSent`, when given, sees every message before it leaves.
    ClientSession(std::unique_ptr<Link> link, std::function<void(std::string)> reportFault,
                  std::function<void(std::string_view)> reportSent = {});

    void sendText(std::string_view message) override;
    std::vector<Element> takeRequests() override;
    bool isOpen() const override { return _link->isOpen(); }
    void close() override { _link->close(); }
    bool isScripted() const override { return false; }

private:
    std::optional<Element> unframe(std::string_view text);
    std::nullopt_t reject(std::string_view reason);

    std::unique_ptr<Link> _link;
    std::function<void(std::string)> _reportFault;
    std::function<void(std::string_view)> _reportSent;
    int _frameCount = 0;
};

} // namespace vesko::devserver
