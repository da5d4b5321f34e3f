/*
 * A registry holds no data of its own: it turns a name into a path under its own name and asks the
 * app's `Archive` for the bytes. Pictures are decoded anew on each call, so a caller should keep a
 * result that it needs again.
 */
#include "display/AssetRegistry.h"

#include "display/Archive.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Services.h"

#include <fmt/format.h>

namespace vesko {

std::optional<std::string_view> AssetRegistry::find(std::string_view name) const {
    return instance<Archive>().find(pathOf(name));
}

std::shared_ptr<Texture> AssetRegistry::texture(std::string_view name, TextureOptions options) const {
    const std::optional<std::string_view> bytes = find(name);
    return bytes ? Texture::fromEmbeddedPng(*bytes, options) : nullptr;
}

Bitmap AssetRegistry::bitmap(std::string_view name) const {
    const std::optional<std::string_view> bytes = find(name);
    return bytes ? decodePng(*bytes).value_or(Bitmap()) : Bitmap();
}

std::optional<std::string_view> AssetRegistry::findSymbol(std::string_view name) const {
    return instance<Archive>().find(symbolPathOf(name));
}

std::string AssetRegistry::pathOf(std::string_view name) const {
    return fmt::format("{}/{}", _name, name);
}

// The suffix keeps the two kinds of name apart: "a" in EmbeddedAsset is "EmbeddedAsset/a" as an
// asset and "EmbeddedAsset.symbols/a" as a symbol.
std::string AssetRegistry::symbolPathOf(std::string_view name) const {
    return fmt::format("{}.symbols/{}", _name, name);
}

} // namespace vesko
