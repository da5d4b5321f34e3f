/*
 * Downloads batches from an HTTP server on a free local port and compares the outcome with `log`.
 * Each item queued through `add` writes its text or, if it failed, "!", and `runBatch` adds "." on
 * completion, so the log shows results and their order. The server answers on threads of its own,
 * while the test polls the event loop until the batch ends.
 */
#include "platform/net/BatchLoader.h"

#include "platform/bitmap/Png.h"
#include "platform/core/Timers.h"
#include "platform/net/Http.h"
#include "support/AppTest.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace vesko {
namespace {

struct Downloads : AppTest {
    Downloads() {
        using httplib::DataSink;
        using httplib::Request;
        using httplib::Response;
        server.Get("/echo/(.*)",
                   [](const Request& in, Response& out) { out.set_content(in.matches[1], "text/plain"); });
        server.Get("/png",
                   [](const Request&, Response& out) { out.set_content(encodePng(Bitmap(3, 2)), "image/png"); });
        server.Get("/to-file", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        // Promises 100 bytes, writes two, then returns false to break off the response.
        server.Get("/cut", [](const Request&, Response& out) {
            out.set_content_provider(100, "text/plain",
                                     [](std::size_t, std::size_t, DataSink& sink) { return !sink.write("ab", 2); });
        });
        server.Get("/endless", [](const Request&, Response& out) {
            out.set_chunked_content_provider("image/png", [block = std::string(1 << 20, 'x')](auto, DataSink& sink) {
                return sink.write(block.data(), block.size());
            });
        });
        // Holds the request until the destructor sets `release`. The shared future makes the
        // handler copyable, as the server's handler type requires.
        server.Get("/silent",
                   [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
        server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        site = Address(fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1")));
        serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
        // Waits for the server to listen, so that neither a request nor `stop` can come too early.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Downloads() override {
        // Frees a waiting "/silent" handler first, as the server cannot finish while one is
        // blocked.
        release.set_value();
        server.stop();
    }

    void add(std::string_view path, LoadKind kind = LoadKind::Text) {
        loader.add(site.path(path), kind, std::string(path))->whenDone(owner, [this](const LoadItem& item) {
            log += item.loaded() ? item.text() : "!";
        });
    }

    void runBatch(int connections) {
        loader.whenComplete(owner, [this] { log += "."; });
        loader.start(connections);
        while (loader.isRunning())
            eventLoop().poll();
    }

    httplib::Server server;
    std::promise<void> release;
    // Declared after `server` and so destroyed before it: a future from `std::async` waits in its
    // destructor for the listening thread to return.
    std::future<void> serving;
    Address site;
    BatchLoader& loader = BatchLoader::named("test");
    std::string log;
};

TEST_F(Downloads, ABatchTakesInItemsQueuedByItsOwnCompletions) {
    std::vector<double> progress;
    loader.onProgress.add(&owner, [&](double share) { progress.push_back(share); });
    add("/echo/<a>1</a>", LoadKind::Xml);
    loader.add(site.path("/png"), LoadKind::Picture, "picture")->whenDone(owner, [&](auto&) { add("/echo/late"); });
    runBatch(1);

    EXPECT_EQ(log, "<a>1</a>late.");
    // One of two items gives 0.5. The picture's completion queues a third before its own share is
    // reported, hence 2/3 and not 1.
    EXPECT_EQ(progress, (std::vector{0.5, 2.0 / 3, 1.0}));
    EXPECT_EQ(loader.take("picture")->picture()->width(), 3);
    EXPECT_FALSE(loader.isLoaded("picture"));
}

TEST_F(Downloads, EachBadDownloadFailsAlone) {
    for (const char* path : {"/missing", "/cut", "/endless", "/to-file", "/../refused"})
        add(path);
    for (const LoadKind kind : {LoadKind::Xml, LoadKind::Picture, LoadKind::Sound})
        add("/echo/<corrupt", kind);
    add("/echo/fine");
    runBatch(1);
    EXPECT_EQ(log, "!!!!!!!!fine.");
}

TEST_F(Downloads, ASilentServerHoldsItsConnectionUntilTheTimeLimit) {
    add("/silent");
    add("/echo/next");
    loader.start(1);
    runFor(14.9);
    EXPECT_EQ(log, "");
    // Moves the timers past the limit without a real wait; the only connection then passes to
    // "/echo/next".
    timers().advance(200);
    runBatch(1);
    EXPECT_EQ(log, "!next.");
}

TEST_F(Downloads, NothingCompletesInsideItsCallOrAfterItsOwnerHasEnded) {
    loader.whenComplete(owner, [this] { log += "empty"; });
    loader.start();
    EXPECT_EQ(log, "");
    runFrames(1);
    EXPECT_EQ(log, "empty");

    add("/echo/unheard");
    add("/silent");
    loader.start();
    runFrames(1);
    loader.take("/silent");
    // Drops the callbacks given so far, so "/echo/unheard" still loads but writes nothing. The "."
    // comes from a callback that `runBatch` adds afterwards.
    owner.cancelPending();
    runBatch(2);
    EXPECT_EQ(log, "empty.");
    EXPECT_TRUE(loader.isLoaded("/echo/unheard"));
}

} // namespace
} // namespace vesko
