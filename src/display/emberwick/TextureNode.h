#pragma once

#include "display/emberwick/SubTextureNode.h"
#include "platform/gpu/TextureAtlas.h"

namespace vesko {

/// One page of an atlas set.
class TextureNode {
public:
    TextureNode(int width, int height, int padding) : _rect{0, 0, width, height}, _cells(_rect, padding) {}

    /// None when the page has no room for the item.
    std::optional<IntRect> insert(const std::shared_ptr<TextureAtlasItem>& item);
    /// Shrinks the page to what it holds, draws it, and gives each item its texture.
    void createAtlas(bool generateMipMaps);

    const IntRect& rect() const { return _rect; }
    /// In the order in which they were placed.
    const AtlasItems& items() const { return _items; }
    /// Null before `createAtlas`.
    const std::shared_ptr<TextureAtlas>& atlas() const { return _atlas; }
    Bitmap bitmap() const { return _atlas ? _atlas->page()->toBitmap() : Bitmap(); }
    /// The page XML, for a page picture of that file name.
    std::string map(const std::string& imagePath) const;

private:
    IntRect _rect;
    SubTextureNode _cells;
    int _minWidth = 0;
    int _minHeight = 0;
    AtlasItems _items;
    std::shared_ptr<TextureAtlas> _atlas;
};

/// The atlas that a page XML describes on its picture; null when either is missing or the XML is damaged.
std::shared_ptr<TextureAtlas> readAtlasPage(std::shared_ptr<Texture> picture, std::string_view map);

} // namespace vesko
