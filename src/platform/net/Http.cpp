#include "platform/net/Http.h"

#include "platform/core/Services.h"
#include "platform/core/Timers.h"
#include "platform/net/HostName.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>

namespace vesko {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 5;
/// A server that has been quiet for this long is not waited for by whoever steps the clocks by hand.
constexpr std::chrono::seconds PATIENCE(5);

bool isLoopback(std::string_view host) {
    return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

/// The host as curl reads it from the address, without the brackets of an IPv6 address; none when it cannot read it.
std::optional<std::string> hostAsRead(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return std::nullopt;
    std::string text(host);
    curl_free(host);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    return text;
}

} // namespace

bool Http::canFetch(const Address& address) {
    const auto host = address.valid() ? hostAsRead(address.text()) : std::nullopt;
    return host && isHostName(*host);
}

/// One asker of an address.
class Http::Request final : public Task {
public:
    Request(Owner owner, Done done) : Task(std::move(owner)), done(std::move(done)) {}

    Done done;
};

/// One address on its way: first waiting for a connection, then loading, and at last over.
class Http::Fetch {
public:
    Fetch(std::shared_ptr<void> multi, const Address& address) : _multi(std::move(multi)), _address(address) {
        if (!address.valid())
            _failure = "the address was refused";
    }

    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;

    ~Fetch() { disconnect(); }

    const Address& address() const { return _address; }
    bool over() const { return _arrived || !_failure.empty(); }
    bool waiting() const { return !_easy && !over(); }
    bool connected() const { return _easy && !over(); }

    void ask(std::shared_ptr<Request> request) { _askers.push_back(std::move(request)); }

    /// True when nobody waits for it any more.
    bool abandoned() {
        std::erase_if(_askers, [](const auto& request) { return !request->active(); });
        return _askers.empty();
    }

    void connect() {
        _easy = curl_easy_init();
        if (!_easy) {
            _failure = "no connection could be made";
            return;
        }
        const std::string& text = _address.text();
        curl_easy_setopt(_easy, CURLOPT_URL, text.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, text.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_SIZE));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Fetch::onBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (isLoopback(_address.host()))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        _startedAt = _heardAt = timers().now();
        _reallyHeardAt = RealClock::now();
        curl_multi_add_handle(_multi.get(), _easy);
    }

    void setOutcome(CURLcode code) {
        _arrived = code == CURLE_OK;
        if (!_arrived)
            _failure = curl_easy_strerror(code);
    }

    /// A trickle counts as silence only when it stops; the deadline ends it either way.
    void checkLimits() {
        if (!connected())
            return;
        const std::int64_t now = timers().now();
        if (now - _heardAt >= SILENCE_LIMIT_MS)
            _failure = "the server is silent";
        else if (now - _startedAt >= DEADLINE_MS)
            _failure = "the download took too long";
    }

    /// Calls back every asker that still waits, in the order in which they asked. The last one gets the body itself.
    void report() {
        disconnect();
        auto askers = std::exchange(_askers, {});
        std::erase_if(askers, [](const auto& request) { return !request->active(); });
        for (std::size_t index = 0; index < askers.size(); ++index) {
            Request& request = *askers[index];
            if (!request.active())
                continue;
            request.end();
            const auto pin = request.owner().lock();
            if (!_arrived)
                request.done(Failure{_failure});
            else if (index + 1 == askers.size())
                request.done(std::move(_body));
            else
                request.done(std::string(_body));
        }
    }

    /// Whether to hold the clocks for it: it is still heard from, or has only just begun to wait.
    bool worthWaitingFor() const { return !over() && RealClock::now() - _reallyHeardAt < PATIENCE; }

private:
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t size, void* fetch) {
        auto& self = *static_cast<Fetch*>(fetch);
        if (self._body.size() + size > MAX_BODY_SIZE)
            return 0;
        self._body.append(bytes, size);
        self._heardAt = timers().now();
        self._reallyHeardAt = RealClock::now();
        return size;
    }

    void disconnect() {
        if (!_easy)
            return;
        curl_multi_remove_handle(_multi.get(), _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
    }

    std::shared_ptr<void> _multi;
    Address _address;
    CURL* _easy = nullptr;
    std::vector<std::shared_ptr<Request>> _askers;
    std::string _body;
    bool _arrived = false;
    std::string _failure;
    std::int64_t _startedAt = 0;
    std::int64_t _heardAt = 0;
    RealClock::time_point _reallyHeardAt = RealClock::now();
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init(), [](CURLM* multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    });
    curl_multi_setopt(_multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(CONNECTIONS));
    curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, static_cast<long>(CONNECTIONS));
    eventLoop().addPoller(this);
}

Http::~Http() {
    _arrived.clear();
    _fetches.clear();
}

TaskHandle Http::get(Owner owner, const Address& address, Done done) {
    auto request = std::make_shared<Request>(std::move(owner), std::move(done));
    std::weak_ptr<Fetch>& known = _byAddress[address.text()];
    auto fetch = known.lock();
    if (!fetch) {
        fetch = _fetches.emplace_back(std::make_shared<Fetch>(_multi, address));
        known = fetch;
    }
    fetch->ask(request);
    return TaskHandle(request);
}

void Http::collectOutcomes() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Fetch* fetch = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &fetch);
        fetch->setOutcome(message->data.result);
    }
}

void Http::connectWaiting() {
    std::size_t open = connected();
    for (const auto& fetch : _fetches) {
        if (open >= CONNECTIONS)
            return;
        if (fetch->waiting()) {
            fetch->connect();
            ++open;
        }
    }
}

void Http::poll() {
    // Nobody waits for these any more, so their connections go to the next in line.
    std::erase_if(_fetches, [this](const auto& fetch) {
        if (!fetch->abandoned())
            return false;
        forget(*fetch);
        return true;
    });
    connectWaiting();
    if (connected() > 0)
        collectOutcomes();
    for (const auto& fetch : _fetches)
        fetch->checkLimits();

    std::erase_if(_fetches, [this](const auto& fetch) {
        if (fetch->over())
            _arrived.push_back(fetch);
        return fetch->over();
    });
    reportArrived();
    connectWaiting();
}

void Http::reportArrived() {
    // Many files that arrive together are handed on over several turns, so that frames are drawn between them. Until
    // its turn comes a fetch that is over still takes those who ask for its address.
    while (!_arrived.empty()) {
        const std::shared_ptr<Fetch> fetch = std::move(_arrived.front());
        _arrived.pop_front();
        // Those who are told may ask again, for the same address too: that is a fetch of its own.
        forget(*fetch);
        fetch->report();
        if (!eventLoop().timeLeft())
            return;
    }
}

void Http::forget(const Fetch& fetch) {
    if (const auto known = _byAddress.find(fetch.address().text());
        known != _byAddress.end() && known->second.lock().get() == &fetch)
        _byAddress.erase(known);
}

bool Http::busy() const {
    return std::ranges::any_of(_fetches, [](const auto& fetch) { return fetch->worthWaitingFor(); });
}

std::size_t Http::inFlight() const {
    return _arrived.size() + std::ranges::count_if(_fetches, [](const auto& fetch) { return !fetch->over(); });
}

std::size_t Http::connected() const {
    return std::ranges::count_if(_fetches, [](const auto& fetch) { return fetch->connected(); });
}

Http& http() {
    return instance<Http>();
}

} // namespace vesko
