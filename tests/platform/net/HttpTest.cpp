/*
 * Drives the HTTP client against a real server on the loopback interface and checks how downloads
 * are shared, queued, cancelled, handed on and timed out. The server's handlers run on its own
 * threads and meet the test thread only through `guard` and `changed`. The client moves on when
 * the test polls the event loop, and its callbacks write to `log`, which therefore needs no lock.
 * A typical test asks for some paths, polls until the server holds them, changes something, lets
 * the answers go, and compares `log` with the client's counts.
 */
#include "platform/net/Http.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Timers.h"
#include "support/AppTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <future>

namespace vesko {
namespace {

/// A server that counts what it is asked, holds some answers until they are let go, and trickles one byte at a time.
struct Web : AppTest {
    Web() {
        using httplib::DataSink;
        using httplib::Request;
        using httplib::Response;
        server.Get("/echo/(.*)", [this](const Request& in, Response& out) {
            count(in.path);
            out.set_content(in.matches[1], "text/plain");
        });
        // A request is counted in `holding` before it waits, so a test can poll until a known
        // number are truly at the server and then act while they are unanswered.
        server.Get("/held/(.*)", [this](const Request& in, Response& out) {
            count(in.path);
            std::unique_lock lock(guard);
            ++holding;
            mostHeld = std::max(mostHeld, holding);
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            --holding;
            out.set_content(in.matches[1], "text/plain");
        });
        server.Get("/trickle", [this](const Request&, Response& out) {
            out.set_chunked_content_provider("text/plain", [this](std::size_t, DataSink& sink) {
                std::unique_lock lock(guard);
                // Each call sends one byte and then waits for the next allowance: with `allowed` 3
                // and `trickled` 2 it writes the third byte, and the call after that blocks.
                // Returning false after release() ends the response.
                changed.wait(lock, [this] { return released || trickled < allowed; });
                if (released)
                    return false;
                ++trickled;
                sink.write("x", 1);
                changed.notify_all();
                return true;
            });
        });
        // Each held request occupies a worker. With twice as many workers as the client has
        // connections, `mostHeld` shows the client's limit and not the server's.
        server.new_task_queue = [] { return new httplib::ThreadPool(2 * Http::CONNECTIONS); };
        // One request per connection frees the worker as soon as it has answered, and without
        // Nagle's delay the single bytes of the trickle leave at once.
        server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        site = Address(fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1")));
        serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    // Handlers that still wait on `changed` are let go first, as they would otherwise keep their
    // workers from finishing.
    ~Web() override {
        release();
        server.stop();
    }

    void count(const std::string& path) {
        const std::lock_guard lock(guard);
        ++asked[path];
    }

    int timesAsked(const std::string& path) {
        const std::lock_guard lock(guard);
        return asked[path];
    }

    // Nothing sets `released` back: from here on /held answers at once and /trickle ends.
    void release() {
        const std::lock_guard lock(guard);
        released = true;
        changed.notify_all();
    }

    /// Asks for the path on behalf of `asker`, and notes "name:body" or "name!" when it is told.
    TaskHandle ask(const Object& asker, std::string_view path, std::string name) {
        // The handle may be dropped without ending the download; most tests here do so. An ask
        // ends early by cancel(), by cancelPending() on the asker, or by the asker's destruction.
        return http().get(asker, site.path(path), [this, name = std::move(name)](Result<std::string> body) {
            log += body ? fmt::format("{}:{} ", name, *body) : fmt::format("{}! ", name);
        });
    }

    // There is no time limit, so a condition that never comes true hangs the test. `guard` must
    // not be held by the caller, since the handlers need it to get on.
    void pollUntil(const std::function<bool()>& done) {
        while (!done()) {
            eventLoop().poll();
            std::this_thread::yield();
        }
    }

    /// Lets one more byte of the trickle go, and has the client read it.
    void trickleOneByte() {
        {
            const std::lock_guard lock(guard);
            ++allowed;
            changed.notify_all();
        }
        // The handler keeps the lock from counting the byte until it has written it, so equal
        // counts mean that the byte is on its way to the client.
        pollUntil([this] {
            const std::lock_guard lock(guard);
            return trickled == allowed;
        });
        eventLoop().poll();
    }

    httplib::Server server;
    std::future<void> serving;
    Address site;
    std::string log;

    // Guards `asked` and the counters below, which the server's threads and the test thread share.
    std::mutex guard;
    std::condition_variable changed;
    std::map<std::string, int> asked;
    int holding = 0;
    int mostHeld = 0;
    bool released = false;
    int allowed = 0;
    int trickled = 0;
};

TEST(Http, OnlyAnAddressThatCurlCanReadAndWhoseHostIsANameOrAnAddressCanBeFetched) {
    // A DNS name may have at most 253 characters and each label at most 63, so the second name
    // fails by a single character in its first label.
    const std::string longHost = "http://" + std::string(300, 'a');
    const std::string longLabel = "http://" + std::string(64, 'a') + ".example";
    const std::pair<std::string, bool> cases[] = {
        {"http://a.example", true},
        {"https://a.example:8443/r1/x.png?v1", true},
        {"http://127.0.0.65:8165", true},
        {"http://[::1]:8090/r1", true},
        {"http://a b", false},
        {"http://a%20b.example", false},
        {"http://a_b.example", false},
        {"http://a.example:99999", false},
        {"http://[::1", false},
        {"http://-a.example", false},
        {longHost, false},
        {longLabel, false},
        {"ftp://a.example", false},
    };
    for (const auto& [text, fetchable] : cases)
        EXPECT_EQ(Http::canFetch(Address(text)), fetchable) << text;
}

TEST_F(Web, AnAddressOnItsWayIsFetchedOnceAndEveryAskerIsToldOnItsOwn) {
    Object first, second, third;
    ask(first, "/echo/a", "1");
    ask(second, "/echo/a", "2");
    ask(third, "/echo/b", "3");
    ask(first, "/echo/a", "4");
    ask(first, "/missing", "5");
    ask(third, "/missing", "6");
    EXPECT_EQ(log, "") << "nobody is told inside the call that asked";
    // Six asks for three addresses: what is counted is addresses, not askers.
    EXPECT_EQ(http().inFlight(), 3);

    pollUntil([this] { return http().inFlight() == 0; });
    // Those of one address are told together, in the order in which they asked.
    EXPECT_THAT(log, testing::HasSubstr("1:a 2:a 4:a "));
    EXPECT_THAT(log, testing::HasSubstr("3:b "));
    EXPECT_THAT(log, testing::HasSubstr("5! 6! "));
    // The three addresses may finish in any order, so only the length is compared as a whole: 22
    // characters leave no room for anyone being told twice.
    EXPECT_EQ(log.size(), std::string("1:a 2:a 4:a 3:b 5! 6! ").size());
    EXPECT_EQ(timesAsked("/echo/a"), 1);
    EXPECT_EQ(timesAsked("/echo/b"), 1);

    // Once it has arrived, the next asker fetches it anew.
    log.clear();
    ask(second, "/echo/a", "7");
    pollUntil([this] { return http().inFlight() == 0; });
    EXPECT_EQ(log, "7:a ");
    EXPECT_EQ(timesAsked("/echo/a"), 2);
}

TEST_F(Web, AFetchGoesOnForWhoeverStillWaitsAndStopsWhenNobodyDoes) {
    auto leaving = std::make_shared<Object>();
    Object staying, cancelling;
    ask(*leaving, "/held/shared", "leaving");
    ask(staying, "/held/shared", "staying");
    const TaskHandle cancelled = ask(cancelling, "/held/alone", "cancelled");
    // Two, not three: both askers of /held/shared wait for one request.
    pollUntil([this] {
        const std::lock_guard lock(guard);
        return holding == 2;
    });

    // One asker goes by being destroyed and the other by its handle. /held/shared still has
    // `staying` and goes on, while /held/alone has nobody left and gives up its connection.
    leaving.reset();
    cancelled.cancel();
    eventLoop().poll();
    EXPECT_EQ(http().inFlight(), 1);
    EXPECT_EQ(http().connected(), 1);

    release();
    pollUntil([this] { return http().inFlight() == 0; });
    EXPECT_EQ(log, "staying:shared ");

    log.clear();
    ask(staying, "/echo/again", "staying");
    // Cancelled before the loop has run since the ask, so this covers a download that has barely
    // begun.
    staying.cancelPending();
    eventLoop().poll();
    EXPECT_EQ(http().inFlight(), 0);
    EXPECT_EQ(http().connected(), 0);
    EXPECT_EQ(log, "");
}

TEST_F(Web, AbandonedDownloadsLeaveTheIndexOfAddressesAsItWas) {
    constexpr int FILES = 1000;
    // The count is compared with what it was before, so addresses known from elsewhere do not
    // matter.
    const std::size_t before = http().addressesKnown();
    auto leaving = std::make_shared<Object>();
    for (int file = 0; file < FILES; ++file)
        ask(*leaving, fmt::format("/held/{}", file), "");
    EXPECT_EQ(http().addressesKnown(), before + FILES);
    // Some are abandoned on their way, the rest while they wait for a connection.
    pollUntil([this] {
        const std::lock_guard lock(guard);
        return holding == Http::CONNECTIONS;
    });

    leaving.reset();
    eventLoop().poll();
    EXPECT_EQ(http().inFlight(), 0);
    EXPECT_EQ(http().addressesKnown(), before);
    EXPECT_EQ(log, "");
}

TEST_F(Web, DownloadsBeyondTheConnectionLimitWaitTheirTurn) {
    constexpr int MORE = 5;
    for (int file = 0; file < Http::CONNECTIONS + MORE; ++file)
        ask(owner, fmt::format("/held/{}", file), "");
    pollUntil([this] {
        const std::lock_guard lock(guard);
        return holding == Http::CONNECTIONS;
    });
    // The server already holds a full set. These turns give a client that ignored its limit the
    // chance to start more.
    for (int poll = 0; poll < 100; ++poll)
        eventLoop().poll();
    EXPECT_EQ(http().connected(), Http::CONNECTIONS);
    EXPECT_EQ(http().inFlight(), Http::CONNECTIONS + MORE);

    release();
    pollUntil([this] { return http().inFlight() == 0; });
    // Each success writes one colon and a failure writes none, so this also shows that the waiting
    // downloads succeeded in the end.
    EXPECT_EQ(std::ranges::count(log, ':'), Http::CONNECTIONS + MORE);
    EXPECT_EQ(mostHeld, Http::CONNECTIONS);
}

TEST_F(Web, FilesThatArriveTogetherAreHandedOnOverSeveralTurns) {
    constexpr int FILES = 5;
    // A clock that runs out every turn's budget at its first reading.
    eventLoop().setClock([now = 0.0]() mutable { return now += 1; });
    for (int file = 0; file < FILES; ++file)
        ask(owner, fmt::format("/held/{}", file), std::to_string(file));
    pollUntil([this] {
        const std::lock_guard lock(guard);
        return holding == FILES;
    });
    // All five answers become ready at about the same time, yet with the budget spent at once each
    // turn may hand on only one.
    release();
    int mostInOneTurn = 0;
    while (std::ranges::count(log, ':') < FILES) {
        const auto before = std::ranges::count(log, ':');
        eventLoop().poll();
        mostInOneTurn = std::max(mostInOneTurn, static_cast<int>(std::ranges::count(log, ':') - before));
        std::this_thread::yield();
    }
    EXPECT_EQ(mostInOneTurn, 1);
    for (int file = 0; file < FILES; ++file)
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("{0}:{0} ", file)));
    EXPECT_EQ(http().inFlight(), 0);
}

TEST_F(Web, ATrickleFailsAloneAtItsDeadline) {
    ask(owner, "/trickle", "trickle");
    trickleOneByte();
    // Stops one second short of the deadline: for 5000 ms it would run four times and leave the
    // timers at 4000.
    for (std::int64_t second = 1; second < Http::DEADLINE_MS / 1000; ++second) {
        timers().advance(1000);
        trickleOneByte();
    }
    ask(owner, "/echo/next", "next");
    pollUntil([this] { return !log.empty(); });
    EXPECT_EQ(log, "next:next ") << "heard from every second, it is within its deadline";

    // This second completes the deadline. The trickle fails although its last byte came just
    // before, so the limit is on the whole download and not on the silence between bytes.
    timers().advance(1000);
    eventLoop().poll();
    EXPECT_EQ(log, "next:next trickle! ");
}

} // namespace
} // namespace vesko
