/*
 * Makes a folder with a unique name for its owner and removes it, contents included, on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>

namespace vesko {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vesko-test-XXXXXX";
    // `mkdtemp` writes the final name into `pattern` itself.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace vesko
