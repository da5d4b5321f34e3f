#include "devserver/WebServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>

namespace vesko::devserver {

WebServer::WebServer(const std::string& host, int port, const std::filesystem::path& folder,
                     std::recursive_mutex& worldLock)
    : _worldLock(worldLock), _http(std::make_unique<httplib::Server>()) {
    _http->set_mount_point("/", folder.string());
    _http->set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads, and hold up the end of every test.
    _http->set_keep_alive_max_count(1);
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Page> page = route(request.path);
        if (!page)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = page->status;
        response.set_content(page->body, page->contentType);
        return httplib::Server::HandlerResponse::Handled;
    });

    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<socket_t>();
    _http->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    if (!_http->bind_to_port(host, port))
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    // Its backlog is five, and the client opens sixteen connections at once.
    listen(*listening, SOMAXCONN);

    _thread = std::thread([this] { _http->listen_after_bind(); });
    // stop() does nothing to a server that is not running yet.
    while (!_http->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    _http->stop();
    _thread.join();
}

void WebServer::addRoute(std::string prefix, Route route) {
    const std::lock_guard lock(_worldLock);
    _routes.emplace(_routes.begin(), std::move(prefix), std::move(route));
}

void WebServer::onFetch(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(_worldLock);
    _onFetch = std::move(observer);
}

std::optional<Page> WebServer::route(const std::string& path) {
    const std::lock_guard lock(_worldLock);
    if (_onFetch)
        _onFetch(path);
    for (const auto& [prefix, serve] : _routes) {
        if (!path.starts_with(prefix))
            continue;
        if (std::optional<Page> page = serve(path))
            return page;
    }
    return std::nullopt;
}

} // namespace vesko::devserver
