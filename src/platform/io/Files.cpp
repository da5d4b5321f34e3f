/*
 * Works out where the program, its storage and its cache lie, from the link to the running
 * executable and from the environment. A place that cannot be found becomes an empty path, and so
 * a `Folder` in which everything fails.
 */
#include "platform/io/Files.h"

#include "platform/core/Services.h"

#include <cstdlib>

namespace vesko {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view APP_FOLDER = "lorvane-vesko";

fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all count as missing.
    return value && *value == '/' ? value : "";
}

Folder xdgFolder(const char* variable, std::string_view belowHome) {
    fs::path base = absolutePathIn(variable);
    // With HOME=/home/a and no XDG_CACHE_HOME, the cache is /home/a/.cache/lorvane-vesko.
    if (const fs::path home = absolutePathIn("HOME"); base.empty() && !home.empty())
        base = home / belowHome;
    return Folder(base).sub(APP_FOLDER);
}

Folder programFolder() {
    std::error_code error;
    return Folder(fs::read_symlink("/proc/self/exe", error).parent_path());
}

} // namespace

Files::Files()
    : _application(programFolder()),
      _storage(xdgFolder("XDG_DATA_HOME", ".local/share")),
      _cache(xdgFolder("XDG_CACHE_HOME", ".cache")) {}

void Files::setDataDir(const fs::path& root) {
    _storage = Folder(root).sub("storage");
    _cache = Folder(root).sub("cache");
    _cacheMarked = false;
}

const Folder& Files::cache() {
    // A failed marking is tried again at the next call.
    if (!_cacheMarked)
        _cacheMarked = _cache.excludeFromBackup();
    return _cache;
}

Files& files() {
    return instance<Files>();
}

} // namespace vesko
