/*
 * Reads and writes whole files directly inside one folder. Names pass through `resolve`, which
 * refuses unsafe ones and any name in a folder without a path, so a refused `sub` gives a folder
 * that refuses everything in turn. The file system calls take an error code, so their failures
 * come back as false or none, not as exceptions.
 */
#include "platform/io/Folder.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vesko {

namespace fs = std::filesystem;

bool Folder::isSafeName(std::string_view name) {
    // Taken as unsigned, so that the bytes of UTF-8 letters, from 0x80 up, do not count as below
    // the space.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::optional<fs::path> Folder::resolve(std::string_view name) const {
    if (_path.empty() || !isSafeName(name))
        return std::nullopt;
    return _path / name;
}

Folder Folder::sub(std::string_view name) const {
    return Folder(resolve(name).value_or(fs::path()));
}

bool Folder::exists(std::string_view name) const {
    const auto file = resolve(name);
    std::error_code error;
    return file && fs::exists(*file, error);
}

std::optional<std::string> Folder::read(std::string_view name) const {
    const auto file = resolve(name);
    if (!file)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (error || size > MAX_FILE_SIZE)
        return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured gives fewer bytes than asked for, which fails
    // the read.
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool Folder::write(std::string_view name, std::string_view bytes) const {
    const auto file = resolve(name);
    if (!file)
        return false;
    std::error_code error;
    fs::create_directories(_path, error);

    // Named after the process, since two clients may share a folder.
    const fs::path temporary = _path / fmt::format(".writing-{}", getpid());
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename replaces the old file.
    out.close();
    if (out) {
        fs::rename(temporary, *file, error);
        if (!error)
            return true;
    }
    fs::remove(temporary, error);
    return false;
}

bool Folder::remove(std::string_view name) const {
    const auto file = resolve(name);
    if (!file)
        return false;
    std::error_code error;
    fs::remove(*file, error);
    // `fs::remove` also returns false when there was nothing to remove, so its result would not do
    // here.
    return !exists(name);
}

bool Folder::excludeFromBackup() const {
    // The cache directory tag, which tar and most backup programs honour.
    constexpr std::string_view TAG = "CACHEDIR.TAG";
    return exists(TAG) || write(TAG, "Signature: 8a477f597d28d172789f06886806bc55\n");
}

} // namespace vesko
