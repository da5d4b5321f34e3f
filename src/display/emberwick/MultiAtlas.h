#pragma once

#include "platform/gpu/TextureAtlas.h"

#include <vector>

namespace vesko {

/// The pages of a loaded atlas set, searched as one.
class MultiAtlas {
public:
    void addAtlas(std::shared_ptr<TextureAtlas> atlas) { _atlases.push_back(std::move(atlas)); }
    /// From the first page that has the name; null when none has.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void dispose();

private:
    std::vector<std::shared_ptr<TextureAtlas>> _atlases;
};

} // namespace vesko
