/*
 * Builds a display tree from a layout node in two stages: the textures are loaded into a table
 * first, and the tree is then built by looking keys up in it. A root loads the pieces of the whole
 * layout, waits, builds and sends its event. Nested sprites take over the root's table and build
 * at once, and copies do likewise from the node that is kept here. The table must therefore be set
 * before a nested sprite or a copy starts.
 */
#include "display/LoadedSprite.h"

#include "common/EventType.h"
#include "common/LorvaneConfig.h"
#include "common/util/Util.h"
#include "display/DisplayConverter.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"

#include <utility>

namespace vesko {
namespace {

/// Pieces that are files are looked for here too, whichever folder their layout came from.
constexpr std::string_view SECOND_PIECE_FOLDER = "WORD_TYPE";

std::shared_ptr<Texture> loadDecodeTexture(const Folder& folder, const std::string& key) {
    const std::optional<std::string> bytes = folder.read(key + ".png");
    std::optional<Bitmap> bitmap = bytes ? DisplayConverter::getBitmapData(*bytes) : std::nullopt;
    return bitmap ? Texture::fromBitmap(std::move(*bitmap), {.mipmaps = true}) : nullptr;
}

std::shared_ptr<Image> makePicture(std::shared_ptr<Texture> texture, std::string name, int x, int y) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setName(std::move(name));
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

} // namespace

void LoadedSprite::start(std::optional<LayoutNode> node, int mode, Weak<Sprite> container, bool recursive,
                         TriggerHandler onButtonTrigger, std::optional<AssetRegistry> embedClass) {
    if (!node) {
        return;
    }
    _embedClass = embedClass;
    adopt(std::move(*node), mode, std::move(container), recursive, std::move(onButtonTrigger));
    // The root flag has to be set before start is called; without it no texture is loaded here,
    // and the table must be filled already.
    if (!_isRoot) {
        processStart();
        return;
    }
    if (!createTextureMap()) {
        return;
    }
    // Nobody else need keep a root that builds into a container.
    frameClock().delayCall(_container.get(), BUILD_DELAY, [self = shared(this)] {
        // This strong reference keeps the container alive until the event has been sent, even if a
        // listener lets go of it.
        const std::shared_ptr<Sprite> target = self->_container.lock();
        self->processStart();
        target->dispatchEvent(EventType::SPRITE_GENERATED);
    });
}

void LoadedSprite::startCopy(std::optional<LayoutNode> node, int mode, Weak<Sprite> container, bool recursive,
                             TriggerHandler onButtonTrigger, std::shared_ptr<TextureMap> textureMap) {
    if (!node) {
        return;
    }
    setTextureMap(std::move(textureMap));
    adopt(std::move(*node), mode, std::move(container), recursive, std::move(onButtonTrigger));
    processStart();
}

std::shared_ptr<LoadedSprite> LoadedSprite::copySprite() const {
    auto copy = std::make_shared<LoadedSprite>();
    // The empty container makes the copy build into itself, with its children even if this sprite
    // was built without them. If this sprite was never started, there is no node and the copy
    // stays empty.
    copy->startCopy(_xml, _mode, {}, true, _onButtonTrigger, _textureMap);
    return copy;
}

void LoadedSprite::setTextureMap(std::shared_ptr<TextureMap> textureMap) {
    // The table is never null, so lookups and disposal need no check.
    _textureMap = textureMap ? std::move(textureMap) : std::make_shared<TextureMap>();
}

void LoadedSprite::dispose() {
    Util::dropImage(_image);
    // These textures belong to the whole family. The fresh table set below makes a second call
    // find nothing left to free.
    for (const auto& [key, texture] : *_textureMap) {
        texture->dispose();
    }
    setTextureMap(nullptr);
    Sprite::dispose();
}

void LoadedSprite::adopt(LayoutNode node, int mode, Weak<Sprite> container, bool recursive,
                         TriggerHandler onButtonTrigger) {
    _xml = std::move(node);
    _mode = mode;
    _container = container ? std::move(container) : Weak<Sprite>(this);
    _recursive = recursive;
    _onButtonTrigger = std::move(onButtonTrigger);

    _container.get()->setPosition(_xml->integer("x"), _xml->integer("y"));
    _container.get()->setName(std::string(_xml->text("name")));
}

bool LoadedSprite::createTextureMap() {
    for (const std::string& key : _xml->pieceKeys()) {
        // A key that several nodes name is loaded once. When a later piece fails, the earlier
        // textures stay in the table until disposal.
        if (_textureMap->contains(key)) {
            continue;
        }
        std::shared_ptr<Texture> texture = loadPiece(key);
        if (!texture) {
            logError("a layout names the piece \"{}\", which does not exist", key);
            return false;
        }
        _textureMap->emplace(key, std::move(texture));
    }
    return true;
}

// Tries the registry, the storage folder and then the second folder; the first hit wins, and null
// means that none had it.
std::shared_ptr<Texture> LoadedSprite::loadPiece(const std::string& key) const {
    // Unlike its layout, a piece does not fall back from the caller's registry to the default one.
    const AssetRegistry registry = _embedClass.value_or(AssetRegistry(LorvaneConfig::EmbeddedAssetClass));
    if (auto embedded = registry.texture(key)) {
        return embedded;
    }
    if (auto stored = loadDecodeTexture(DisplayConverter::storageFolder(), key)) {
        return stored;
    }
    return loadDecodeTexture(DisplayConverter::storageFolder(SECOND_PIECE_FOLDER), key);
}

void LoadedSprite::processStart() {
    Sprite& target = *_container.get();
    if (!_xml->text("bg").empty()) {
        const std::string key = _xml->key("bg");
        _image = makePicture(textureOf(key), key, _xml->integer("bgX"), _xml->integer("bgY"));
        // Index 0 puts the picture beneath whatever the container already holds; the children are
        // added on top.
        target.addChildAt(_image, 0);
    }
    if (_recursive) {
        for (const LayoutNode& child : _xml->children()) {
            target.addChild(buildChild(child));
        }
    }
}

std::shared_ptr<DisplayObject> LoadedSprite::buildChild(const LayoutNode& node) const {
    if (node.type() == "sprite") {
        auto sprite = std::make_shared<LoadedSprite>();
        // The shared table has to be in place before start, which builds at once because the new
        // sprite is no root. No registry is passed on, as a nested sprite loads nothing.
        sprite->setTextureMap(_textureMap);
        sprite->start(node, _mode, {}, true, _onButtonTrigger);
        return sprite;
    }
    if (node.type() == "button") {
        auto button = std::make_shared<Button>(textureOf(node.key("bg")));
        button->setName(std::string(node.text("name")));
        // The layout writer stores a button's corner in the parent's space in bgX and bgY, so the
        // node's x and y, the button's own origin, are not used.
        button->setPosition(node.integer("bgX"), node.integer("bgY"));
        _onButtonTrigger.attachTo(*button);
        return button;
    }
    if (node.type() == "textfield") {
        return DisplayConverter::generateLoadedTextField(node);
    }
    if (node.type() == "bitmap") {
        return makePicture(textureOf(node.key("path")), node.key("name"), node.integer("x"), node.integer("y"));
    }
    return nullptr;
}

std::shared_ptr<Texture> LoadedSprite::textureOf(std::string_view key) const {
    const auto found = _textureMap->find(key);
    return found == _textureMap->end() ? nullptr : found->second;
}

} // namespace vesko
