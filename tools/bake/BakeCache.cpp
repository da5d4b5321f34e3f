/*
 * Stores baked archives in a subfolder named by the MD5 of the recipe files' joined contents, each
 * under the MD5 of its source. A stored entry is unpacked without calling the bake function;
 * otherwise the fresh result is packed, written and returned.
 */
#include "bake/BakeCache.h"

#include "bake/BakeFiles.h"
#include "platform/io/Md5.h"

namespace vesko::bake {

BakeCache::BakeCache(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& recipe) {
    std::string code;
    for (const std::filesystem::path& path : recipe) {
        code += readFile(path);
    }
    _folder = Folder(folder).sub(md5Hex(code));
}

Archive::Files BakeCache::get(std::string_view source, const std::function<Archive::Files()>& bake) const {
    const std::string key = md5Hex(source);
    if (const std::optional<std::string> known = _folder.read(key)) {
        return unpack(*known);
    }
    Archive::Files baked = bake();
    _folder.write(key, Archive::pack(baked));
    return baked;
}

} // namespace vesko::bake
