#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"
#include "platform/net/Address.h"

#include <deque>
#include <unordered_map>

namespace vesko {

/// Plain web requests, served between frames. Certificates are checked.
///
/// An address is fetched once while it is on its way, however many ask for it; each asker is called back on its own,
/// with the same body or the same failure. A fetch that nobody waits for any more is stopped.
class Http final : public Poller {
public:
    /// A larger body fails.
    static constexpr std::size_t MAX_BODY_SIZE = 64 << 20;
    /// A download fails when nothing arrives for this long on the millisecond clock.
    static constexpr std::int64_t SILENCE_LIMIT_MS = 15000;
    /// A download fails when it has not arrived this long after it started, however steadily it trickles in.
    static constexpr std::int64_t DEADLINE_MS = 60000;
    /// Connections open at once, as many as the busiest batch loader asks for; further downloads wait their turn.
    static constexpr int CONNECTIONS = 16;

    using Done = std::function<void(Result<std::string> body)>;

    Http();
    ~Http() override;

    /// False for an address that no fetch could ever load: one that curl cannot read, or whose host is no name or IP
    /// address. Such a setting is refused where it is given, rather than fail every download.
    static bool canFetch(const Address& address);

    /// Calls `done` once, later, unless the owner ends first. An error status is a failure.
    TaskHandle get(Owner owner, const Address& address, Done done);

    void poll() override;
    bool busy() const override;
    /// Addresses that have neither arrived nor failed, those waiting for a connection included.
    std::size_t inFlight() const;
    /// Downloads that hold a connection.
    std::size_t connected() const;
    /// Addresses by which a later asker finds a fetch that is on its way.
    std::size_t addressesKnown() const { return _byAddress.size(); }

private:
    class Fetch;
    class Request;

    void collectOutcomes();
    void connectWaiting();
    void reportArrived();
    /// Takes the fetch's address out of the index, unless a newer fetch of it stands there.
    void forget(const Fetch& fetch);

    std::shared_ptr<void> _multi;
    /// In the order in which they were first asked for.
    std::vector<std::shared_ptr<Fetch>> _fetches;
    std::unordered_map<std::string, std::weak_ptr<Fetch>> _byAddress;
    /// Over, and waiting for their turn to be told, oldest first.
    std::deque<std::shared_ptr<Fetch>> _arrived;
};

Http& http();

} // namespace vesko
