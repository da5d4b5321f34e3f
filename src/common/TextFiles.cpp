/*
 * Reads and writes text files below the cache directory, telling a missing file apart from an
 * unreadable one.
 */
#include "common/TextFiles.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace vesko::TextFiles {

bool exists(std::string_view folder, std::string_view name) {
    return files().cache().sub(folder).exists(name);
}

Result<std::string> read(std::string_view folder, std::string_view name) {
    if (auto text = files().cache().sub(folder).read(name))
        return std::move(*text);
    // The read above gives nothing in either case, so existence decides: a file that is there is a
    // failure, an absent one falls through to empty text.
    if (exists(folder, name))
        return Failure{fmt::format("cannot read {}/{} in the cache", folder, name)};
    return std::string();
}

bool write(std::string_view folder, std::string_view name, std::string_view text) {
    const bool written = files().cache().sub(folder).write(name, text);
    if (!written)
        logError("cannot write {}/{} in the cache", folder, name);
    return written;
}

} // namespace vesko::TextFiles
