#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// A folder whose files are read and written whole. It is created by the first write.
///
/// A name is one file or folder name. One that would leave the folder (empty, "." or "..", or with a slash or a
/// control character) is refused: nothing can be read or written under it.
class Folder {
public:
    /// Files larger than this read as absent.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 64 << 20;

    /// A folder in which everything fails.
    Folder() = default;
    explicit Folder(std::filesystem::path path) : _path(std::move(path)) {}

    static bool isSafeName(std::string_view name);

    Folder sub(std::string_view name) const;

    bool exists(std::string_view name) const;
    /// None when the file is absent or cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Writes to a temporary name and renames, so that the file is never found half written.
    bool write(std::string_view name, std::string_view bytes) const;
    /// True when the file is not there afterwards.
    bool remove(std::string_view name) const;

    /// Asks backup programs to pass over the folder and all beneath it.
    bool excludeFromBackup() const;

    const std::filesystem::path& path() const { return _path; }

private:
    std::optional<std::filesystem::path> resolve(std::string_view name) const;

    std::filesystem::path _path;
};

} // namespace vesko
