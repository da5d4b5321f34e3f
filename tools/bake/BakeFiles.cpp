/*
 * Reads and writes whole files for the bake and gathers archive entries in memory, turning
 * failures to open or write a file and clashing names into errors that name the culprit.
 */
#include "bake/BakeFiles.h"

#include "bake/BakeError.h"
#include "platform/io/Folder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace vesko::bake {
namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw BakeError(fmt::format("{} cannot be read", path.string()));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeIfChanged(const fs::path& path, std::string_view bytes) {
    // The sizes are compared first, so the old file is read only when they agree.
    if (fs::is_regular_file(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes) {
        return;
    }
    // A bare file name has no parent path, so the path is made absolute before its folder is
    // taken.
    if (!Folder(fs::absolute(path).parent_path()).write(path.filename().string(), bytes)) {
        throw BakeError(fmt::format("{} cannot be written", path.string()));
    }
}

Archive::Files unpack(std::string_view archive) {
    const Archive packed(archive);
    Archive::Files files;
    for (const auto& [name, contents] : packed.entries()) {
        files.emplace(name, contents);
    }
    return files;
}

void merge(Archive::Files& files, Archive::Files more) {
    // Merging leaves behind in the second map just the entries whose names were taken, so the loop
    // compares only the clashes.
    files.merge(more);
    for (const auto& [name, contents] : more) {
        if (files.at(name) != contents) {
            throw BakeError(fmt::format("two sources make \"{}\"", name));
        }
    }
}

} // namespace vesko::bake
