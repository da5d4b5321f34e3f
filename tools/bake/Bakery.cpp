/*
 * Walks a source folder and turns its files into named entries, asking the cache before baking
 * anything. Both public methods hand a function for one file to a shared loop, which skips the
 * files of the kit, merges the results and puts the path in front of error messages.
 */
#include "bake/Bakery.h"

#include "bake/BakeError.h"
#include "bake/BakeFiles.h"
#include "bake/FontBake.h"
#include "bake/SymbolBake.h"
#include "platform/bitmap/Png.h"

#include <fmt/format.h>

namespace vesko::bake {
namespace fs = std::filesystem;

Archive::Files Bakery::bakeFolder(const fs::path& folder) {
    return bakeEach(folder, [this](const fs::path& path) -> Archive::Files {
        if (path.filename() == "fonts.xml") {
            const std::string list = readFile(path);
            // The list's own text is the key, as it is the only input of the font bake.
            return _cache.get(list, [&list] { return bakeFonts(list); });
        }
        if (path.extension() != ".svg") {
            return {};
        }
        const SymbolSource source(_tree, path);
        return _cache.get(source.fingerprint(), [&source] { return bakeSymbol(source); });
    });
}

Archive::Files Bakery::bakeContent(const fs::path& folder) {
    return bakeEach(folder, [&](const fs::path& path) -> Archive::Files {
        fs::path target = path.lexically_relative(_tree.root() / folder);
        if (path.extension() != ".svg") {
            return {{target.string(), readFile(path)}};
        }
        const std::string name = target.replace_extension(".png").string();
        const SymbolSource source(_tree, path);
        // The stored archive holds the target name, so the name is part of the key. Without it,
        // two equal drawings under different names would share an entry, and the second would come
        // back under the first one's name.
        return _cache.get(name + source.fingerprint(), [&] {
            return Archive::Files{{name, encodePng(source.draw())}};
        });
    });
}

Archive::Files Bakery::bakeEach(const fs::path& folder,
                                const std::function<Archive::Files(const fs::path&)>& bakeFile) {
    Archive::Files all;
    for (const fs::path& path : SourceTree::filesBelow(_tree.root() / folder)) {
        try {
            if (!_tree.isKit(path)) {
                merge(all, bakeFile(path));
            }
        } catch (const std::runtime_error& error) {
            throw BakeError(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    return all;
}

} // namespace vesko::bake
