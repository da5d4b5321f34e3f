#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// A few named texts that are kept on the device between runs. Any text can be a key or a field name: none leads out
/// of the store's folder.
class PersistentRecord {
public:
    explicit PersistentRecord(std::string_view key);

    std::optional<std::string> get(std::string_view field) const;
    /// Writes to storage at once; false when that fails.
    bool set(std::string_view field, std::string_view value) const;

private:
    std::string _folderName;
};

} // namespace vesko
