#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// The bytes of the archive that the build links into the program.
std::string_view embeddedArchive();

/// Named files in one block of bytes. Each is its size, a space, its name, a line break and its contents.
///
/// The app's own is `instance<Archive>()`, read through `AssetRegistry`; a test may provide another.
class Archive {
public:
    using Files = std::map<std::string, std::string>;
    using Entries = std::map<std::string_view, std::string_view>;

    /// The bytes are not copied. Reading ends at the first entry that is damaged.
    explicit Archive(std::string_view bytes);
    Archive();

    static std::string pack(const Files& files);

    std::optional<std::string_view> find(std::string_view name) const;
    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

} // namespace vesko
