#pragma once

#include "display/emberwick/TextureAtlasItem.h"

namespace vesko {

/// An area of an atlas page: free, filled by one item, or split in two. Items fill strips from left to right, and
/// strips stack from the top down.
class SubTextureNode {
public:
    SubTextureNode(const IntRect& rect, int padding) : _rect(rect), _padding(padding) {}

    /// Gives the item a cell, its bitmap with the padding to the right and below; none when there is no room.
    std::optional<IntRect> insert(TextureAtlasItem& item);

private:
    void split(int width, int height);

    IntRect _rect;
    int _padding;
    std::unique_ptr<SubTextureNode> _left;
    std::unique_ptr<SubTextureNode> _right;
    bool _isFilled = false;
};

} // namespace vesko
