#pragma once

#include <filesystem>
#include <string>

namespace vesko::devserver {

struct Options {
    /// With the data file and the content folder of this build.
    Options();

    std::string host = "127.0.0.1";
    int webPort = 8090;
    std::filesystem::path dataFile;
    std::filesystem::path contentFolder;
    /// What the players' pictures are drawn from.
    std::filesystem::path avatarSources;
    /// Whether scripted players come and act of their own accord. Tests prefer an empty world.
    bool lively = false;
    unsigned seed = 1;
};

} // namespace vesko::devserver
