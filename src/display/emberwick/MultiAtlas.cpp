/*
 * Looks a texture name up page by page, in the order in which the pages were added, and disposes
 * of them together.
 */
#include "display/emberwick/MultiAtlas.h"

namespace vesko {

std::shared_ptr<Texture> MultiAtlas::getTexture(std::string_view name) const {
    for (const auto& atlas : _atlases) {
        if (auto texture = atlas->texture(name)) {
            return texture;
        }
    }
    return nullptr;
}

void MultiAtlas::dispose() {
    for (const auto& atlas : _atlases) {
        atlas->dispose();
    }
    _atlases.clear();
}

} // namespace vesko
