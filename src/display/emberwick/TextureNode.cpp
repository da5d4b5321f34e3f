/*
 * Turns packed items into one atlas page and its XML, and reads such a page back. Items are
 * inserted first, which records how far the used area reaches; building the page then shrinks it,
 * draws the bitmaps and registers a region for each item. The XML writer and reader share the same
 * attribute names, so a saved page can be loaded again.
 */
#include "display/emberwick/TextureNode.h"

#include "display/XmlOutput.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

namespace vesko {
namespace {

using RectNames = std::array<const char*, 4>;
constexpr RectNames REGION{"x", "y", "width", "height"};
constexpr RectNames FRAME{"frameX", "frameY", "frameWidth", "frameHeight"};

void writeRect(pugi::xml_node element, const RectNames& names, const IntRect& rect) {
    addAttribute(element, names[0], rect.x);
    addAttribute(element, names[1], rect.y);
    addAttribute(element, names[2], rect.width);
    addAttribute(element, names[3], rect.height);
}

Rect readRect(pugi::xml_node element, const RectNames& names) {
    const auto number = [&](int index) -> double { return toInt(element.attribute(names[index]).value()); };
    return {number(0), number(1), number(2), number(3)};
}

// Halves a side only while the used part is strictly less than half, so no cell is cut off. With
// 300 used, 1024 becomes 512 and stops there; with 256 used, 512 stays.
int shrunk(int side, int used) {
    while (used < side / 2) {
        side /= 2;
    }
    return side;
}

} // namespace

std::optional<IntRect> TextureNode::insert(const std::shared_ptr<TextureAtlasItem>& item) {
    const std::optional<IntRect> cell = _cells.insert(*item);
    if (cell) {
        // The cell's far edges include the padding, so the shrunken page keeps room for that too.
        _minWidth = std::max(_minWidth, cell->right());
        _minHeight = std::max(_minHeight, cell->bottom());
        _items.push_back(item);
    }
    return cell;
}

void TextureNode::createAtlas(bool generateMipMaps) {
    _rect.width = shrunk(_rect.width, _minWidth);
    _rect.height = shrunk(_rect.height, _minHeight);
    Bitmap page(_rect.width, _rect.height);
    for (const auto& item : _items) {
        // Only the bitmap is copied, at the cell's top-left corner; the padding stays as blank
        // strips to its right and below.
        page.copyPixels(*item->bitmap, item->bitmap->rect(), item->region.x, item->region.y);
    }
    _atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(page), {.mipmaps = generateMipMaps}));
    for (const auto& item : _items) {
        _atlas->addRegion(item->name, toRect(item->region),
                          item->frame ? std::optional(toRect(*item->frame)) : std::nullopt);
        item->texture = _atlas->texture(item->name);
    }
}

std::string TextureNode::map(const std::string& imagePath) const {
    AtlasItems sorted = _items;
    // A copy is sorted, so `items()` keeps the placement order; names that differ only in case
    // keep that order among themselves.
    std::ranges::stable_sort(sorted, {}, [](const auto& item) { return toLower(item->name); });

    const XmlDocument document = XmlDocument::empty();
    pugi::xml_node root = document.node().append_child("TextureAtlas");
    addAttribute(root, "imagePath", imagePath);
    for (const auto& item : sorted) {
        const pugi::xml_node element = root.append_child("SubTexture");
        addAttribute(element, "name", item->name);
        writeRect(element, REGION, item->region);
        if (item->frame) {
            writeRect(element, FRAME, *item->frame);
        }
    }
    return toIndentedXml(root);
}

std::shared_ptr<TextureAtlas> readAtlasPage(std::shared_ptr<Texture> picture, std::string_view map) {
    const std::optional<XmlDocument> document = XmlDocument::parse(map);
    if (!picture || !document) {
        return nullptr;
    }
    // Measured before the next line moves `picture` away.
    const Rect page{0, 0, picture->width(), picture->height()};
    auto atlas = std::make_shared<TextureAtlas>(std::move(picture));
    for (const pugi::xml_node element : document->root().children("SubTexture")) {
        const Rect region = readRect(element, REGION);
        // One bad region rejects the whole page. On a picture 64 wide, a region at x 60 with width
        // 10 is clipped to 4 by the intersection, so it no longer equals itself and null is
        // returned.
        if (region.empty() || region.intersection(page) != region) {
            return nullptr;
        }
        const Rect frame = readRect(element, FRAME);
        atlas->addRegion(element.attribute("name").value(), region,
                         frame.empty() ? std::nullopt : std::optional(frame));
    }
    return atlas;
}

} // namespace vesko
