#pragma once

#include "display/emberwick/TextureNode.h"

#include <set>

namespace vesko {

/// The items of one build, and the pages onto which they are packed.
class TextureAtlasCollection {
public:
    static constexpr int maxWidth = 2048;
    static constexpr int maxHeight = 2048;

    /// Throws `AtlasError` for a name that is taken and for a bitmap larger than a page.
    void addItem(std::shared_ptr<TextureAtlasItem> item);
    /// Packs every item and builds the pages; once, after the last `addItem`. Throws `AtlasError` when an item with its
    /// padding is larger than a page.
    void generateAtlas(bool generateMipMaps, int padding);
    /// Frees the pages, and the items' textures and bitmaps.
    void dispose();

    /// In packing order: the highest first, then the widest.
    const AtlasItems& items() const { return _items; }
    const std::vector<TextureNode>& textureNodes() const { return _textureNodes; }

private:
    IntRect choosePageSize(int padding) const;

    long long _area = 0;
    int _minWidth = 0;
    int _minHeight = 0;
    AtlasItems _items;
    std::set<std::string> _names;
    std::vector<TextureNode> _textureNodes;
};

} // namespace vesko
