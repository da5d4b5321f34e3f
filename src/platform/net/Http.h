#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"
#include "platform/net/Address.h"

namespace vesko {

/// Plain web requests, served between frames. Certificates are checked.
class Http final : public Poller {
public:
    /// A larger body fails.
    static constexpr std::size_t MAX_BODY_SIZE = 64 << 20;
    /// A download fails when nothing arrives for this long on the millisecond clock.
    static constexpr std::int64_t SILENCE_LIMIT_MS = 15000;

    using Done = std::function<void(Result<std::string> body)>;

    Http();
    ~Http() override;

    /// Calls `done` once, later, unless the owner ends first. An error status is a failure.
    TaskHandle get(Owner owner, const Address& address, Done done);

    void poll() override;
    bool busy() const override;
    /// Downloads that have neither arrived nor failed, however long the server has been silent.
    std::size_t inFlight() const;

private:
    class Transfer;

    void collectOutcomes();

    std::shared_ptr<void> _multi;
    TaskList<Transfer> _transfers;
};

Http& http();

} // namespace vesko
