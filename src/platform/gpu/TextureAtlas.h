#pragma once

#include "platform/gpu/Texture.h"

#include <map>
#include <string>

namespace vesko {

/// Named regions of one texture.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> page) : _page(std::move(page)) {}

    /// As for `Texture::fromRegion`.
    void addRegion(std::string name, const Rect& region, const std::optional<Rect>& frame = {});
    /// A new sub-texture of exactly that name; null when there is none.
    std::shared_ptr<Texture> texture(std::string_view name) const;

    const std::shared_ptr<Texture>& page() const { return _page; }
    void dispose() { _page->dispose(); }

private:
    struct Region {
        Rect area;
        std::optional<Rect> frame;
    };

    std::shared_ptr<Texture> _page;
    std::map<std::string, Region, std::less<>> _regions;
};

} // namespace vesko
