#pragma once

#include "display/Archive.h"
#include "platform/io/Folder.h"

#include <functional>
#include <vector>

namespace vesko::bake {

/// Remembers what was baked from what, so that only a source that has really changed is drawn again. Entries are found
/// by content, so presets and checkouts can share one folder, and it can be deleted at any time.
class BakeCache {
public:
    /// `recipe` lists the code that decides what a source turns into: a change to it starts the cache afresh.
    BakeCache(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& recipe);

    /// `source` holds everything that `bake` depends on.
    Archive::Files get(std::string_view source, const std::function<Archive::Files()>& bake) const;

private:
    Folder _folder;
};

} // namespace vesko::bake
