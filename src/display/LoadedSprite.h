#pragma once

#include "display/AssetRegistry.h"
#include "display/LayoutNode.h"
#include "display/TriggerHandler.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

#include <map>

namespace vesko {

/// A sprite that builds itself, or a container that it is given, from one node of a layout.
///
/// A root, its nested sprites and all their copies are one family with one table of textures. Disposing any member
/// frees them all, so a family is taken down as a whole.
class LoadedSprite : public Sprite {
public:
    using TextureMap = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

    /// Seconds from a root's `start` to its tree.
    static constexpr double BUILD_DELAY = 0.2;

    /// Places and names the container (this sprite, without one) at once. A root then makes its textures, and builds
    /// after `BUILD_DELAY` and sends `SPRITE_GENERATED` on the container; a container that is gone by then, or has
    /// cancelled its pending work, gets neither. Any other sprite builds at once.
    void start(std::optional<LayoutNode> node = {}, int mode = 0, Weak<Sprite> container = {}, bool recursive = true,
               TriggerHandler onButtonTrigger = {}, std::optional<AssetRegistry> embedClass = {});
    /// Builds at once, on textures that exist already, and sends no event.
    void startCopy(std::optional<LayoutNode> node = {}, int mode = 0, Weak<Sprite> container = {},
                   bool recursive = true, TriggerHandler onButtonTrigger = {},
                   std::shared_ptr<TextureMap> textureMap = {});
    /// A complete new member of the family, from the same node and with the same button handler.
    std::shared_ptr<LoadedSprite> copySprite() const;

    /// The node's own picture, beneath its children; not touchable unless it is made so.
    const std::shared_ptr<Image>& image() const { return _image; }
    void setImage(std::shared_ptr<Image> image) { _image = std::move(image); }
    const std::shared_ptr<TextureMap>& textureMap() const { return _textureMap; }
    void setTextureMap(std::shared_ptr<TextureMap> textureMap);
    bool isRoot() const { return _isRoot; }
    void setIsRoot(bool isRoot) { _isRoot = isRoot; }

    void dispose() override;

private:
    void adopt(LayoutNode node, int mode, Weak<Sprite> container, bool recursive, TriggerHandler onButtonTrigger);
    /// False when a piece is nowhere to be found.
    bool createTextureMap();
    std::shared_ptr<Texture> loadPiece(const std::string& key) const;
    void processStart();
    std::shared_ptr<DisplayObject> buildChild(const LayoutNode& node) const;
    std::shared_ptr<Texture> textureOf(std::string_view key) const;

    bool _isRoot = false;
    std::optional<LayoutNode> _xml;
    std::shared_ptr<Image> _image;
    Weak<Sprite> _container;
    bool _recursive = true;
    int _mode = 0;
    std::optional<AssetRegistry> _embedClass;
    TriggerHandler _onButtonTrigger;
    std::shared_ptr<TextureMap> _textureMap = std::make_shared<TextureMap>();
};

} // namespace vesko
