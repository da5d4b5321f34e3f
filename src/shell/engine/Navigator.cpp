/*
 * Opens screens made by the factories, several of them after a delay during which the loading
 * cover is already up. Such a step waits in `_openings`, then calls open(), which makes the
 * screen, listens for its end, lists it and starts it. The listing keeps the screen alive until
 * onScreenEnded() or closeAll() drops it. The phone and the map are made once instead, and kept
 * for the next showing.
 */
#include "shell/engine/Navigator.h"

#include "common/GlobalConst.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"
#include "shell/IIDFone.h"
#include "shell/IVeskoEngine.h"

namespace vesko {

namespace {

constexpr double INVENTORY_DELAY = 1;
constexpr double MAP_DELAY = 0.3;
constexpr double PAGE_DELAY = 0.5;
constexpr double SETTING_DELAY = 0.5;

} // namespace

Navigator::Navigator(IVeskoEngine& engine) : Object(&engine), _engine(engine) {}

void Navigator::openInventory() {
    hideIDFone();
    behindCover(INVENTORY_DELAY, [this] {
        LorvaneConfig::i().setWorldActive(false);
        _engine.chatEnable(false);
        open(screenFactories().inventory);
        _engine.dispatchEventWith(EventType::OPEN_INVENTORY);
    });
}

void Navigator::showIDFone(std::shared_ptr<User> user) {
    if (!makeOnce(_idFone, screenFactories().idFone))
        return;
    // The phone is reused from one showing to the next, so it is given its user each time, before
    // it starts.
    _idFone->setUser(std::move(user));
    _idFone->start();
}

void Navigator::showCatalog() {
    hideIDFone();
    open(screenFactories().shop);
}

void Navigator::showMap() {
    hideIDFone();
    behindCover(MAP_DELAY, [this] {
        if (!makeOnce(_worldMap, screenFactories().worldMap)) {
            // No map will come to replace the cover, so it has to be taken away here.
            _engine.hideLoading();
            return;
        }
        _worldMap->start();
        // The cover stays beneath the map as its backdrop.
        _engine.showDialog(_worldMap, false);
    });
}

void Navigator::movePage(std::string_view pageId) {
    // The page is opened after the caller has returned, when the text behind its view may be gone,
    // so the step carries a copy.
    behindCover(PAGE_DELAY, [this, pageId = std::string(pageId)] { openPage(pageId); });
}

void Navigator::openPage(std::string_view pageId) {
    hideIDFone();
    if (pageId == GlobalConst::PAGE_REGISTRATION)
        runtime().stage().addChild(open(screenFactories().registration));
    else if (pageId == GlobalConst::PAGE_BUDDY)
        runtime().stage().addChild(open(screenFactories().buddy));
}

void Navigator::openSetting() {
    behindCover(SETTING_DELAY, [this] { open(screenFactories().setting); });
}

void Navigator::showWhatIsLorvane() {
    _engine.showLoading(false);
    open(screenFactories().whatIsLorvane);
}

void Navigator::hideIDFone(double seconds) {
    if (_idFone)
        _idFone->onHideIDFone(seconds);
}

void Navigator::closeAll() {
    // This comes first, so that no delayed step can open a new screen once the present ones are
    // closed.
    _openings.cancelPending();
    if (_idFone)
        _idFone->cancelOpening();
    // The list is emptied before the loop. A screen that reports its end while shutting down
    // reaches onScreenEnded(), which erases from `_openScreens` and would otherwise disturb the
    // iteration.
    for (const auto& screen : std::exchange(_openScreens, {})) {
        screen->shutDown();
        screen->removeFromParent();
    }
}

void Navigator::behindCover(double delay, std::function<void()> step) {
    _engine.showLoading(false);
    // The scope ties the waiting steps together, which lets closeAll() cancel them without
    // touching anything else.
    frameClock().delayCall(_openings, delay, std::move(step));
}

std::shared_ptr<Module> Navigator::open(const ScreenFactories::Factory<Module>& factory) {
    std::shared_ptr<Module> screen;
    if (!makeOnce(screen, factory)) {
        _engine.hideLoading();
        return nullptr;
    }
    // Listening and listing come before start(), so a screen that ends while it is starting is
    // still noticed and removed.
    screen->ended.addOnce(this, &Navigator::onScreenEnded);
    _openScreens.push_back(screen);
    screen->start();
    return screen;
}

void Navigator::onScreenEnded(Module& screen) {
    // The screen is still inside its own shut-down, so the last reference goes a moment later.
    eventLoop().post(this, [held = shared(&screen)] {});
    screen.removeFromParent();
    std::erase_if(_openScreens, [&](const auto& open) { return open.get() == &screen; });
}

} // namespace vesko
