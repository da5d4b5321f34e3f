#pragma once

#include <string>
#include <vector>

namespace vesko {

/// What the command line can set. The defaults reach a world on this machine.
struct Options {
    /// One or two.
    std::vector<std::string> loginHosts{"127.0.0.1"};
    /// Base addresses, without a closing slash.
    std::string contentUrl = "http://127.0.0.1:8090";
    std::string previewUrl = "http://127.0.0.1:8090";
    std::string webUrl = "http://127.0.0.1:8090";
    /// The cache and the storage lie beneath it; empty means the XDG folders.
    std::string dataDir;
    int windowWidth = 1024;
    int windowHeight = 768;
};

} // namespace vesko
