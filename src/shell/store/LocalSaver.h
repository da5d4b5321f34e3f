#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace vesko {

/// Whole text files in named folders of the cache directory. A name that would leave its folder is refused.
class LocalSaver {
public:
    static LocalSaver& i();

    /// The empty text for a file that is not there; a failure for one that cannot be read.
    Result<std::string> loadText(std::string_view name, std::string_view folder) const;
    /// False, with a line on standard error, when the file could not be written.
    bool saveText(std::string_view name, std::string_view folder, std::string_view text) const;
    bool checkExist(std::string_view name, std::string_view folder) const;
};

} // namespace vesko
