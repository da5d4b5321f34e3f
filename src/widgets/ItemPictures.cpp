#include "widgets/ItemPictures.h"

#include "common/LorvaneConfig.h"
#include "common/time/InvokeFuture.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Texture.h"
#include "platform/net/BatchLoader.h"
#include "widgets/PanelParts.h"

#include <utility>

namespace vesko {

namespace {

constexpr int RETRY_MS = 100;
constexpr std::string_view PREVIEW_FOLDER = "/rp";

} // namespace

ItemPictures::ItemPictures(const Object* whole, std::string_view loaderName, Downloads downloads)
    : Object(whole), _loaderName(loaderName), _downloads(downloads) {}

void ItemPictures::drawPage(std::function<void()> draw) {
    const bool retrying = pageIsWaiting();
    _waitingPage = std::move(draw);
    if (!retrying)
        drawWhenIdle();
}

void ItemPictures::show(const std::shared_ptr<Sprite>& holder, const std::string& pathUrl) {
    const auto texture = textureOf(pathUrl);
    showCentred(holder, texture);
    if (texture)
        return;
    loader().add(Address(LorvaneConfig::i().FILE_SERVER).path(PREVIEW_FOLDER).path(pathUrl), LoadKind::Picture,
                 pathUrl);
    _pending.push_back({holder, pathUrl});
}

void ItemPictures::dispose() {
    cancelPending();
    _waitingPage = nullptr;
    _pending.clear();
    for (const auto& [pathUrl, texture] : std::exchange(_textures, {}))
        texture->disposeWithBase();
}

void ItemPictures::drawWhenIdle() {
    if (loader().isRunning()) {
        InvokeFuture::invokeLater(this, &ItemPictures::drawWhenIdle, RETRY_MS);
        return;
    }
    _pending.clear();
    std::exchange(_waitingPage, nullptr)();
    if (_pending.empty())
        return;
    loader().whenComplete(this, [this] { showPending(); });
    loader().start();
}

void ItemPictures::showPending() {
    for (const PendingPicture& picture : std::exchange(_pending, {}))
        showCentred(picture.holder, textureOf(picture.pathUrl));
}

std::shared_ptr<Texture> ItemPictures::textureOf(const std::string& pathUrl) {
    if (const auto made = _textures.find(pathUrl); made != _textures.end())
        return made->second;
    if (!loader().isLoaded(pathUrl))
        return nullptr;
    const auto download = _downloads == Downloads::Kept ? loader().find(pathUrl) : loader().take(pathUrl);
    return _textures[pathUrl] = Texture::fromBitmap(*download->picture());
}

BatchLoader& ItemPictures::loader() const {
    return BatchLoader::named(_loaderName);
}

} // namespace vesko
