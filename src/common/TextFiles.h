#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

/// Whole text files in named folders of the cache directory, which is kept out of backups.
namespace vesko::TextFiles {

/// The cookie store: one file for each key.
inline constexpr std::string_view COOKIE_FOLDER = "COOKIE";

bool exists(std::string_view folder, std::string_view name);
/// The empty text for a file that is not there; a failure for one that cannot be read.
Result<std::string> read(std::string_view folder, std::string_view name);
/// False, with a line on standard error, when the file could not be written.
bool write(std::string_view folder, std::string_view name, std::string_view text);

} // namespace vesko::TextFiles
