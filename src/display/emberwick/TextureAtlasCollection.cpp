#include "display/emberwick/TextureAtlasCollection.h"

#include "display/emberwick/AtlasError.h"
#include "platform/core/Number.h"

#include <bit>

namespace vesko {
namespace {

int nextPowerOfTwo(int value) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

void checkFitsPage(int width, int height) {
    if (width > TextureAtlasCollection::maxWidth || height > TextureAtlasCollection::maxHeight) {
        throw AtlasError(AtlasError::TOO_LARGE);
    }
}

/// Doubles `side` until it reaches `least`, and takes from `otherSide` what that one can spare.
void stretch(int& side, int least, int& otherSide, int otherLeast) {
    while (side < least) {
        side *= 2;
        if (otherSide / 2 >= otherLeast) {
            otherSide /= 2;
        }
    }
}

/// Halves a `side` that is too long for as long as `otherSide` has room to double.
void fold(int& side, int most, int& otherSide, int otherMost) {
    while (side > most && otherSide < otherMost) {
        side /= 2;
        otherSide *= 2;
    }
}

} // namespace

void TextureAtlasCollection::addItem(std::shared_ptr<TextureAtlasItem> item) {
    if (!_names.insert(item->name).second) {
        throw AtlasError("Subtexture name already in use - " + item->name);
    }
    const IntRect size = item->bitmap->rect();
    checkFitsPage(size.width, size.height);
    _area += size.width * size.height;
    _minWidth = std::max(_minWidth, size.width);
    _minHeight = std::max(_minHeight, size.height);

    const auto smaller = std::ranges::find_if(_items, [&size](const auto& other) {
        return std::pair(other->bitmap->height(), other->bitmap->width()) < std::pair(size.height, size.width);
    });
    _items.insert(smaller, std::move(item));
}

IntRect TextureAtlasCollection::choosePageSize(int padding) const {
    int width = nextPowerOfTwo(ceilToInt(std::sqrt(_area)));
    int height = width;
    if (1LL * width * height / 2 > _area) {
        height /= 2;
    }
    stretch(width, _minWidth, height, _minHeight);
    stretch(height, _minHeight, width, _minWidth);
    fold(width, maxWidth, height, maxHeight);
    fold(height, maxHeight, width, maxWidth);
    if (2 * height < maxHeight) {
        height *= 2;
    }
    // A bitmap that is exactly as large as the page would otherwise leave no room for its padding.
    width = std::max(width, nextPowerOfTwo(_minWidth + padding));
    height = std::max(height, nextPowerOfTwo(_minHeight + padding));
    return {0, 0, std::min(width, maxWidth), std::min(height, maxHeight)};
}

void TextureAtlasCollection::generateAtlas(bool generateMipMaps, int padding) {
    checkFitsPage(_minWidth + padding, _minHeight + padding);
    const IntRect size = choosePageSize(padding);
    for (const auto& item : _items) {
        // A small item may still fill a gap on an earlier page.
        const auto takesItem = [&item](TextureNode& page) { return page.insert(item).has_value(); };
        if (std::ranges::none_of(_textureNodes, takesItem)) {
            _textureNodes.emplace_back(size.width, size.height, padding).insert(item);
        }
    }
    for (TextureNode& page : _textureNodes) {
        page.createAtlas(generateMipMaps);
    }
}

void TextureAtlasCollection::dispose() {
    for (const auto& item : _items) {
        if (item->texture) {
            item->texture->disposeWithBase();
        }
        item->bitmap->dispose();
    }
    _items.clear();
    _textureNodes.clear();
}

} // namespace vesko
