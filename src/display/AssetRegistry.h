#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Texture.h"

#include <string>
#include <vector>

namespace vesko {

/// A read-only table of assets that are compiled into the app: layouts, pictures, atlas files, sounds. Names are
/// matched exactly. docs/art.md tells how a source comes to be in one.
class AssetRegistry {
public:
    /// `name` is a literal, or outlives the registry.
    constexpr explicit AssetRegistry(std::string_view name) : _name(name) {}

    bool has(std::string_view name) const { return find(name).has_value(); }
    /// The entry's bytes, which last as long as the program.
    std::optional<std::string_view> find(std::string_view name) const;
    /// A new texture of a picture; null when there is no such picture.
    std::shared_ptr<Texture> texture(std::string_view name, TextureOptions options = {}) const;
    /// The pixels of a picture; empty when there is no such picture.
    Bitmap bitmap(std::string_view name) const;

    /// The SVG of a vector symbol, for `makeSymbol`. Symbols have names of their own: a layout shares its symbol's.
    std::optional<std::string_view> findSymbol(std::string_view name) const;

    /// What the archive calls an entry, and a symbol, of this registry.
    std::string pathOf(std::string_view name) const;
    std::string symbolPathOf(std::string_view name) const;

private:
    std::string_view _name;
};

/// The layouts of the panels and dialogs with their pieces, and the app's vector symbols.
inline constexpr AssetRegistry EmbeddedAsset{"EmbeddedAsset"};
/// The large backgrounds.
inline constexpr AssetRegistry EmbeddedResource{"EmbeddedResource"};
/// The atlas sets that are built ahead of time.
inline constexpr AssetRegistry EmbeddedEmberWick{"EmbeddedEmberWick"};
/// For each bitmap font, "NAME.png" and "NAME.xml".
inline constexpr AssetRegistry EmbeddedFont{"EmbeddedFont"};

} // namespace vesko
