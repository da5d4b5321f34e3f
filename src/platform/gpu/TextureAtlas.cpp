/*
 * Looks names up in a map and cuts a new sub-texture from the shared page for each one found;
 * adding a name again replaces its region.
 */
#include "platform/gpu/TextureAtlas.h"

namespace vesko {

void TextureAtlas::addRegion(std::string name, const Rect& region, const std::optional<Rect>& frame) {
    _regions.insert_or_assign(std::move(name), Region{region, frame});
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    const auto found = _regions.find(name);
    if (found == _regions.end())
        return nullptr;
    return Texture::fromRegion(_page, found->second.area, found->second.frame);
}

} // namespace vesko
