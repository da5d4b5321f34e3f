/*
 * Packs bitmaps by cutting a rectangle in two, again and again, until a piece matches the padded
 * bitmap exactly. Once split, a node only passes items on, first to its left part and then to its
 * right.
 */
#include "display/emberwick/SubTextureNode.h"

namespace vesko {

std::optional<IntRect> SubTextureNode::insert(TextureAtlasItem& item) {
    const int width = item.bitmap->width() + _padding;
    const int height = item.bitmap->height() + _padding;
    if (_isFilled || _rect.width < width || _rect.height < height) {
        return std::nullopt;
    }
    if (!_left) {
        if (_rect.width == width && _rect.height == height) {
            _isFilled = true;
            item.region = _rect;
            return _rect;
        }
        split(width, height);
    }
    const std::optional<IntRect> cell = _left->insert(item);
    return cell ? cell : _right->insert(item);
}

// A 50x30 item in a free 256x128 area first cuts off a 256x30 strip, then a 50x30 cell from it.
void SubTextureNode::split(int width, int height) {
    IntRect first = _rect;
    IntRect rest = _rect;
    if (_rect.height == height) {
        first.width = width;
        rest.x += width;
        rest.width -= width;
    } else {
        first.height = height;
        rest.y += height;
        rest.height -= height;
    }
    _left = std::make_unique<SubTextureNode>(first, _padding);
    _right = std::make_unique<SubTextureNode>(rest, _padding);
}

} // namespace vesko
