/*
 * Puts a button over the shop room that shows the loading cover and opens the catalog a moment
 * later. `start` creates the button and places it on the world layer's top, and `shutDown` takes
 * it off again.
 */
#include "module/world/ShopButton.h"

#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "module/Screens.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Button.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr double MARGIN = 5;
/// Lets the cover be drawn before the shop is built.
constexpr double OPEN_DELAY = 1;

} // namespace

void ShopButton::start() {
    _button = DisplayConverter::generateButton(*makeSymbol("ShopButtonMC"));
    _button->setName("btnShopRoom");
    _button->addEventListener(DisplayEvent::TRIGGERED, this, &ShopButton::openShop);
    // A button 60 wide sits at the screen width minus 65, which leaves 5 free at its right and
    // above it.
    _button->setPosition(LorvaneConfig::SCREEN_WIDTH - _button->width() - MARGIN, MARGIN);
    screens::worldLayer()->addSprite(_button, WorldLayer::LAYER_TOP);
}

void ShopButton::openShop() {
    VeskoEngine::i().showLoading(false);
    frameClock().delayCall(this, OPEN_DELAY, [] { VeskoEngine::i().showCatalog(); });
}

void ShopButton::shutDown() {
    // Swapping the pointer out first makes a second `shutDown`, or one without a `start`, skip the
    // removal.
    if (const auto button = std::exchange(_button, nullptr))
        button->removeFromParent(true);
    Module::shutDown();
}

} // namespace vesko
