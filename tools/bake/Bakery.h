#pragma once

#include "bake/BakeCache.h"
#include "bake/SourceTree.h"

namespace vesko::bake {

/// Bakes the folders of `assets/`. A broken source throws a `BakeError` that starts with its path.
class Bakery {
public:
    Bakery(const std::filesystem::path& assets, BakeCache cache) : _tree(assets), _cache(std::move(cache)) {}

    /// The archive entries of every symbol and font list in a folder of `assets/` and below it.
    Archive::Files bakeFolder(const std::filesystem::path& folder);
    /// The files of the content server by their paths below `folder`: drawings as PNG, and the rest as it is.
    Archive::Files bakeContent(const std::filesystem::path& folder);

private:
    Archive::Files bakeEach(const std::filesystem::path& folder,
                            const std::function<Archive::Files(const std::filesystem::path&)>& bakeFile);

    SourceTree _tree;
    BakeCache _cache;
};

} // namespace vesko::bake
