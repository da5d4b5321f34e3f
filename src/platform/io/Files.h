#pragma once

#include "platform/io/Folder.h"

namespace vesko {

/// Where the running app keeps things.
class Files {
public:
    /// Starts with the user's XDG folders.
    Files();

    /// Puts the cache and the storage beneath `root` instead.
    void setDataDir(const std::filesystem::path& root);

    /// Where the program is installed.
    const Folder& application() const { return _application; }
    /// For what should last.
    const Folder& storage() const { return _storage; }
    /// For what can be fetched or made again. Everything in it is kept out of backups.
    const Folder& cache();

private:
    Folder _application;
    Folder _storage;
    Folder _cache;
    bool _cacheMarked = false;
};

Files& files();

} // namespace vesko
