/*
 * Finds files by name, id or nearness to the file that asks, and keeps what it has parsed. The
 * constructor only lists the SVG files by stem; parsing waits for `file`, which `symbol` and
 * `kitsIn` also go through. Nearness compares paths part by part, which rests on the root and each
 * parsed path having been made canonical first. Entries are not removed, so the references that
 * `file` and `kitsOf` return last as long as the tree.
 */
#include "bake/SourceTree.h"

#include "bake/BakeError.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace vesko::bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* KIT_FOLDER = "kit";
constexpr const char* REGISTRY_FILE = "registry";
constexpr const char* DEFAULT_REGISTRY = "EmbeddedAsset";

void indexIds(SourceFile& file, pugi::xml_node element) {
    // The nodes are handles into `file.document`, so the index is good only while that document
    // lives.
    const pugi::xml_attribute id = element.attribute("id");
    if (id && !file.elementsById.emplace(id.value(), element).second) {
        throw BakeError(fmt::format("the id \"{}\" is used twice in {}", id.value(), file.path.string()));
    }
    for (const pugi::xml_node child : element.children()) {
        indexIds(file, child);
    }
}

long lineAt(const fs::path& path, std::ptrdiff_t offset) {
    std::string text(static_cast<std::size_t>(offset), '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), offset);
    return std::ranges::count(text, '\n') + 1;
}

// Counts the leading parts that two paths share: `/a/b/c` and `/a/b/d` share `/`, `a` and `b`,
// which makes 3.
std::ptrdiff_t sharedDepth(const fs::path& one, const fs::path& other) {
    return std::distance(one.begin(), std::mismatch(one.begin(), one.end(), other.begin(), other.end()).first);
}

} // namespace

SourceTree::SourceTree(const fs::path& root) : _root(fs::weakly_canonical(root)) {
    for (const fs::path& path : filesBelow(_root)) {
        if (path.extension() == ".svg") {
            _symbols.emplace(path.stem().string(), path);
        }
    }
}

std::vector<fs::path> SourceTree::filesBelow(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

bool SourceTree::isKit(const fs::path& path) const {
    return path.extension() == ".svg" &&
           (path.filename().string().starts_with('_') || path.parent_path() == _root / KIT_FOLDER);
}

const SourceFile& SourceTree::file(const fs::path& path) {
    const fs::path fullPath = fs::weakly_canonical(path);
    if (const auto known = _files.find(fullPath); known != _files.end()) {
        return *known->second;
    }
    auto file = std::make_unique<SourceFile>();
    file->path = fullPath;
    // Text of nothing but white space is kept, because a space between two `tspan` elements is
    // part of the drawing.
    const pugi::xml_parse_result parsed =
        file->document.load_file(fullPath.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        throw BakeError(
            fmt::format("{} in {}, line {}", parsed.description(), fullPath.string(), lineAt(fullPath, parsed.offset)));
    }
    if (std::string_view(file->root().name()) != "svg") {
        throw BakeError(fmt::format("the root of {} is not <svg>", fullPath.string()));
    }
    indexIds(*file, file->root());
    return *(_files[fullPath] = std::move(file));
}

const std::vector<const SourceFile*>& SourceTree::kitsOf(const SourceFile& user) {
    if (const auto known = _kits.find(&user); known != _kits.end()) {
        return known->second;
    }
    std::vector<fs::path> folders = foldersAround(user.path);
    // A user inside the kit folder already has it in the list; adding it again would list its kits
    // twice.
    if (std::ranges::find(folders, _root / KIT_FOLDER) == folders.end()) {
        folders.push_back(_root / KIT_FOLDER);
    }
    std::vector<const SourceFile*> kits;
    for (const fs::path& folder : folders) {
        std::ranges::copy(kitsIn(folder), std::back_inserter(kits));
    }
    return _kits[&user] = std::move(kits);
}

std::vector<const SourceFile*> SourceTree::kitsIn(const fs::path& folder) {
    std::vector<const SourceFile*> kits;
    std::error_code missing;
    // With an error code, a folder that does not exist gives no entries instead of an exception.
    // Directory order is not fixed, hence the sort below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (isKit(entry.path())) {
            kits.push_back(&file(entry.path()));
        }
    }
    std::ranges::sort(kits, {}, &SourceFile::path);
    return kits;
}

const SourceFile& SourceTree::symbol(const std::string& name, const SourceFile& user) {
    const auto [first, last] = _symbols.equal_range(name);
    if (first == last) {
        throw BakeError(fmt::format("there is no symbol \"{}\"", name));
    }
    // For the user `/r/ui/shop/a.svg`, `/r/ui/x.svg` shares 3 parts and `/r/map/x.svg` only 2, so
    // the first is taken. On a tie `max_element` keeps the earliest, which is the first in path
    // order, since the constructor inserted them sorted.
    const auto nearness = [&user](const auto& entry) { return sharedDepth(entry.second, user.path); };
    return file(std::ranges::max_element(first, last, {}, nearness)->second);
}

std::string SourceTree::registryOf(const SourceFile& file) const {
    if (const pugi::xml_attribute own = file.root().attribute("registry")) {
        return own.value();
    }
    for (const fs::path& folder : foldersAround(file.path)) {
        std::string name;
        // Reads one word; a missing or blank file fails here, and the search goes on one folder
        // up.
        if (std::ifstream(folder / REGISTRY_FILE) >> name) {
            return name;
        }
    }
    return DEFAULT_REGISTRY;
}

std::vector<fs::path> SourceTree::foldersAround(const fs::path& path) const {
    const std::ptrdiff_t rootDepth = std::distance(_root.begin(), _root.end());
    std::vector<fs::path> folders{path.parent_path()};
    // A path outside the root shares fewer parts with it, so the loop ends at once and only its
    // own folder is returned.
    while (folders.back() != _root && sharedDepth(folders.back(), _root) == rootDepth) {
        folders.push_back(folders.back().parent_path());
    }
    return folders;
}

} // namespace vesko::bake
