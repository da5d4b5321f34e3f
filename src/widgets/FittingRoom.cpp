/*
 * Takes a cloned avatar through loading, fitting and release. `open` starts the loader, whose
 * loaded event puts the clone on the panel and frees the room; `tryOn` then occupies it until the
 * clone's own event reaches `onFitted`.
 */
#include "widgets/FittingRoom.h"

#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "shell/VeskoEngine.h"

#include <utility>

namespace vesko {

namespace {

constexpr int ASSEMBLY_X = 850;
constexpr int ASSEMBLY_Y = 380;

} // namespace

void FittingRoom::open(Sprite& panel, Point place, std::function<void()> ready) {
    const auto service = VeskoEngine::i().avatarEngine();
    _loader = service ? service->cloneAvatar(VeskoEngine::i().selfUser(), ASSEMBLY_X, ASSEMBLY_Y) : nullptr;
    if (!_loader)
        return;
    _clone = _loader->avatar();

    // The panel is held weakly because it may go before loading ends; `ready` is called even then.
    const auto onAssembled = [this, floor = Weak<Sprite>(&panel), place, ready = std::move(ready)] {
        _loader->removeEventListeners(this);
        _clone->setX(place.x);
        _clone->setY(place.y);
        if (Sprite* sprite = floor.get())
            sprite->addChild(_clone->avatar());
        _free = true;
        ready();
    };
    _loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this, onAssembled);
    _loader->start();
}

void FittingRoom::tryOn(const std::shared_ptr<UserAsset>& item) {
    if (!_free)
        return;
    _free = false;
    // Listens before adding the item, so that an event raised during the call is not missed.
    _clone->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this, &FittingRoom::onFitted);
    _clone->addUserAsset(item);
}

void FittingRoom::close() {
    // Makes a later `tryOn` return before it reaches the null `_clone`.
    _free = false;
    if (!_clone)
        return;
    std::exchange(_loader, nullptr)->removeEventListeners(this);
    const auto clone = std::exchange(_clone, nullptr);
    clone->removeEventListeners(this);
    clone->avatar()->removeFromParent();
}

void FittingRoom::onFitted() {
    _clone->removeEventListeners(RasterAvatarModuleEvent::AVATAR_LOADED);
    _free = true;
}

} // namespace vesko
