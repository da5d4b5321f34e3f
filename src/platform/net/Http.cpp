#include "platform/net/Http.h"

#include "platform/core/Services.h"
#include "platform/core/Timers.h"

#include <curl/curl.h>

#include <chrono>

namespace vesko {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 5;
/// A server that has been quiet for this long is not waited for by whoever steps the clocks by hand.
constexpr std::chrono::seconds PATIENCE(5);

bool isLoopback(std::string_view host) {
    return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

} // namespace

class Http::Transfer : public Task {
public:
    Transfer(Owner owner, std::shared_ptr<void> multi, const Address& address, Done done)
        : Task(std::move(owner)), _multi(std::move(multi)), _done(std::move(done)) {
        if (!address.valid() || !_easy) {
            _failure = "the address was refused";
            return;
        }
        curl_easy_setopt(_easy, CURLOPT_URL, address.text().c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         address.text().starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_SIZE));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (isLoopback(address.host()))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(_multi.get(), _easy);
    }

    ~Transfer() override {
        curl_multi_remove_handle(_multi.get(), _easy);
        curl_easy_cleanup(_easy);
    }

    void setOutcome(CURLcode code) {
        _arrived = code == CURLE_OK;
        if (!_arrived)
            _failure = curl_easy_strerror(code);
    }

    void reportIfOver() {
        if (!_arrived && _failure.empty() && timers().now() - _heardAt >= SILENCE_LIMIT_MS)
            _failure = "the server is silent";
        if (!_arrived && _failure.empty())
            return;
        end();
        _done(_arrived ? Result<std::string>(std::move(_body)) : Failure{_failure});
    }

    bool worthWaitingFor() const { return RealClock::now() - _reallyHeardAt < PATIENCE; }

private:
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._body.size() + size > MAX_BODY_SIZE)
            return 0;
        self._body.append(bytes, size);
        self._heardAt = timers().now();
        self._reallyHeardAt = RealClock::now();
        return size;
    }

    std::shared_ptr<void> _multi;
    CURL* _easy = curl_easy_init();
    Done _done;
    std::string _body;
    bool _arrived = false;
    std::string _failure;
    std::int64_t _heardAt = timers().now();
    RealClock::time_point _reallyHeardAt = RealClock::now();
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init(), [](CURLM* multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    });
    eventLoop().addPoller(this);
}

Http::~Http() {
    _transfers.clear();
}

TaskHandle Http::get(Owner owner, const Address& address, Done done) {
    return _transfers.add(std::make_shared<Transfer>(std::move(owner), _multi, address, std::move(done)));
}

void Http::collectOutcomes() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->setOutcome(message->data.result);
    }
}

void Http::poll() {
    if (_transfers.size() > 0)
        collectOutcomes();
    _transfers.run([](Transfer& transfer) { transfer.reportIfOver(); });
}

bool Http::busy() const {
    return _transfers.count([](const Transfer& transfer) { return transfer.worthWaitingFor(); }) > 0;
}

std::size_t Http::inFlight() const {
    return _transfers.size();
}

Http& http() {
    return instance<Http>();
}

} // namespace vesko
