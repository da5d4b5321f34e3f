/*
 * One pass over the bytes builds a map of views into them, from which files are looked up by name.
 * The block must therefore outlive the archive and the views it returns. `pack` writes the same
 * format that the constructor reads.
 */
#include "display/Archive.h"

#include <fmt/format.h>

#include <charconv>

namespace vesko {

Archive::Archive() : Archive(embeddedArchive()) {}

Archive::Archive(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        const std::size_t space = bytes.substr(0, lineEnd).find(' ');
        std::size_t size = 0;
        // The size may at most equal what follows the line break: "3 a\nxyz" leaves 7 - 3 = 4, and
        // 3 is below that.
        if (lineEnd == bytes.npos || space == bytes.npos ||
            std::from_chars(bytes.data(), bytes.data() + space, size).ec != std::errc() ||
            size >= bytes.size() - lineEnd) {
            return;
        }
        _entries.emplace(bytes.substr(space + 1, lineEnd - space - 1), bytes.substr(lineEnd + 1, size));
        bytes.remove_prefix(lineEnd + 1 + size);
    }
}

std::string Archive::pack(const Files& files) {
    std::string bytes;
    for (const auto& [name, contents] : files) {
        bytes += fmt::format("{} {}\n", contents.size(), name);
        bytes += contents;
    }
    return bytes;
}

std::optional<std::string_view> Archive::find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

} // namespace vesko
