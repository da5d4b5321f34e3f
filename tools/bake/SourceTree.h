#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vesko::bake {

/// One parsed SVG file.
struct SourceFile {
    std::filesystem::path path;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> elementsById;

    pugi::xml_node root() const { return document.document_element(); }
};

/// The `assets/` folder: finds symbols, kits and registries, and parses each file once. Throws `BakeError`.
class SourceTree {
public:
    explicit SourceTree(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return _root; }

    /// Every file in `folder` and below it, in a fixed order.
    static std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);
    /// Whether the file only holds pieces for other files.
    bool isKit(const std::filesystem::path& path) const;

    const SourceFile& file(const std::filesystem::path& path);
    /// The kits that `user` sees, nearest first.
    const std::vector<const SourceFile*>& kitsOf(const SourceFile& user);
    /// The file of the symbol `name`; of several, the one nearest to `user`.
    const SourceFile& symbol(const std::string& name, const SourceFile& user);
    std::string registryOf(const SourceFile& file) const;

private:
    std::vector<const SourceFile*> kitsIn(const std::filesystem::path& folder);
    /// The folder of `path` and those above it, up to the root.
    std::vector<std::filesystem::path> foldersAround(const std::filesystem::path& path) const;

    std::filesystem::path _root;
    std::multimap<std::string, std::filesystem::path> _symbols;
    std::map<std::filesystem::path, std::unique_ptr<SourceFile>> _files;
    std::map<const SourceFile*, std::vector<const SourceFile*>> _kits;
};

} // namespace vesko::bake
