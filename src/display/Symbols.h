#pragma once

#include "display/AssetRegistry.h"
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"

namespace vesko {

/// A new instance of a vector symbol that is compiled into the app; null when the registry has none of that name.
std::shared_ptr<vg::DisplayObject> findSymbol(std::string_view name, AssetRegistry registry = EmbeddedAsset);

void reportMissingSymbol(std::string_view name);

/// The same, as a `vg::Sprite`, `vg::Clip` or `vg::Button`, and never null: a symbol that is missing or of another
/// kind is reported, and an empty one stands in.
template <class T = vg::DisplayObject>
std::shared_ptr<T> makeSymbol(std::string_view name, AssetRegistry registry = EmbeddedAsset) {
    if (auto symbol = std::dynamic_pointer_cast<T>(findSymbol(name, registry))) {
        return symbol;
    }
    reportMissingSymbol(name);
    if constexpr (std::is_same_v<T, vg::Button>) {
        return std::make_shared<vg::Button>(std::make_shared<vg::Sprite>(), nullptr);
    } else {
        return std::make_shared<vg::Clip>();
    }
}

} // namespace vesko
