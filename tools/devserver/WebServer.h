#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vesko::devserver {

struct Page {
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    int status = 200;
};

/// Serves the content folder, and the pages that features add. It answers on threads of its own, in real time.
class WebServer {
public:
    /// Gets the path, decoded and without its query. Giving none leaves the request to earlier routes and the folder.
    using Route = std::function<std::optional<Page>(const std::string& path)>;

    /// Routes run under `worldLock`, so they may read the world. Throws std::runtime_error when the port is taken.
    WebServer(const std::string& host, int port, const std::filesystem::path& folder, std::recursive_mutex& worldLock);
    ~WebServer();

    /// Serves the paths that begin with the prefix. The route added last is asked first.
    void addRoute(std::string prefix, Route route);
    /// Is told each path that is asked for.
    void onFetch(std::function<void(const std::string& path)> observer);

private:
    std::optional<Page> route(const std::string& path);

    std::recursive_mutex& _worldLock;
    std::vector<std::pair<std::string, Route>> _routes;
    std::function<void(const std::string&)> _onFetch;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
};

} // namespace vesko::devserver
