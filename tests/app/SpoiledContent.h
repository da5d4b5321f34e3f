#pragma once

#include "devserver/WebServer.h"

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace vesko {

/// Makes the stand-in's web server unreliable: for a share of the paths it answers nothing, an error, an empty body,
/// the file cut short, the file with bytes spoiled, or noise. Which paths, and how, follows from the seed alone, so a
/// path fails the same way for as long as the seed stands.
class SpoiledContent {
public:
    SpoiledContent(devserver::WebServer& web, std::filesystem::path folder);

    /// A share of 0 serves everything as it is.
    void spoil(std::uint64_t seed, double share) {
        _seed = seed;
        _share = share;
    }

private:
    std::optional<devserver::Page> serve(const std::string& path) const;

    std::filesystem::path _folder;
    std::atomic<std::uint64_t> _seed = 0;
    std::atomic<double> _share = 0;
};

} // namespace vesko
