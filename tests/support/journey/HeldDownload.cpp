/*
 * Keeps the named loader busy by queuing a request to a local HTTP server whose handler blocks on
 * a shared future. release() fulfils the promise behind that future, and the request then ends in
 * a 404.
 */
#include "support/journey/HeldDownload.h"

#include "platform/net/BatchLoader.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace vesko {

struct HeldDownload::Server {
    httplib::Server http;
    std::promise<void> letGo;
    bool released = false;
    // Declared last, so destroyed first: the destructor of a std::async future waits for the
    // listening thread, which still uses `http`.
    std::future<void> serving;
};

HeldDownload::HeldDownload(std::string_view loaderName) : _server(std::make_unique<Server>()) {
    Server& server = *_server;
    server.http.Get("/held", [later = server.letGo.get_future().share()](const auto&, auto& response) {
        later.wait();
        response.status = 404;
    });
    server.http.set_keep_alive_max_count(1);
    const int port = server.http.bind_to_any_port("127.0.0.1");
    server.serving = std::async(std::launch::async, [&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running())
        std::this_thread::yield();

    BatchLoader& loader = BatchLoader::named(loaderName);
    loader.add(Address(fmt::format("http://127.0.0.1:{}/held", port)), LoadKind::Picture, "held");
    loader.start();
}

HeldDownload::~HeldDownload() {
    // Must come before stop(), or the handler would go on waiting for a promise that nobody keeps.
    release();
    _server->http.stop();
}

void HeldDownload::release() {
    // A promise takes a value just once, so the exchange makes a second call, such as the
    // destructor's, do nothing.
    if (!std::exchange(_server->released, true))
        _server->letGo.set_value();
}

} // namespace vesko
