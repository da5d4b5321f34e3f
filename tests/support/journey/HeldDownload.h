#pragma once

#include <memory>
#include <string_view>

namespace vesko {

/// A download that does not come until it is let go, which keeps the loader that it is queued in busy meanwhile.
///
///     HeldDownload held("shop");
///     tap("tab_top");     // the page waits for the loader
///     held.release();
class HeldDownload {
public:
    /// Queues the download in the named loader, and starts the loader.
    explicit HeldDownload(std::string_view loaderName);
    /// Lets the download go, if it is still held, and ends its server.
    ~HeldDownload();

    HeldDownload(const HeldDownload&) = delete;
    HeldDownload& operator=(const HeldDownload&) = delete;

    /// The download then fails, and the loader's batch is complete.
    void release();

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

} // namespace vesko
