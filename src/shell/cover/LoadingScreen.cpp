/*
 * Prepares the cover's pictures first, puts them together a second later, and only then listens to
 * the engine. From there each show request lays the cover on top of the stage and turns the wheel
 * frame by frame until a hide request removes it.
 */
#include "shell/cover/LoadingScreen.h"

#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"

#include <numbers>

namespace vesko {

namespace {

constexpr double ASSEMBLY_DELAY = 1;
// Twenty frames make a full turn, since 20 * pi / 10 is 2 pi. The speed follows the frame rate,
// not the time passed.
constexpr double TURN_PER_FRAME = std::numbers::pi / 10;

} // namespace

LoadingScreen::LoadingScreen() {
    setName("loadingCover");
    setRetainMode(RetainPolicy::SLEEP);
}

void LoadingScreen::cache() {
    if (_wheel)
        return;
    _wheel = DisplayConverter::generateImage(*makeSymbol("LayoutWheel"));
    _layoutContainer = std::make_shared<Sprite>();
    DisplayConverter::reCreateSprite("LayoutBg", false, _layoutContainer);
    frameClock().delayCall(this, ASSEMBLY_DELAY, [this] { assemble(); });
}

void LoadingScreen::assemble() {
    // Later children lie on top: the veil, then the backdrop, then the wheel.
    addNew<Image>(EmbeddedResource.texture("ScreenCoverBmd"));
    _layoutContainer->setName("backdrop");
    addChild(_layoutContainer);

    _wheelContainer = addNew<Sprite>();
    _wheelContainer->setName("wheel");
    _wheelContainer->addChild(_wheel);

    // Registered last, because show uses the containers made above.
    VeskoEngine::i().addEventListener(EventType::LOADING_HIDE, this, &LoadingScreen::hide);
    VeskoEngine::i().addEventListener(EventType::LOADING_SHOW, this, &LoadingScreen::show);
}

void LoadingScreen::show(const LoadingShowData& request) {
    _layoutContainer->setVisible(request.withBg);
    // Whoever moved the wheel, or laid something over it, it turns in the middle and on top again.
    _wheelContainer->setPosition(LorvaneConfig::SCREEN_WIDTH / 2.0, LorvaneConfig::SCREEN_HEIGHT / 2.0);
    // Puts the wheel's middle on the container's origin, so that it spins in place: a wheel 100
    // wide sits at -50.
    _wheel->setPosition(-_wheel->width() / 2, -_wheel->height() / 2);
    addChild(_wheelContainer);
    runtime().stage().addChild(shared(this));
    frameClock().addPerFrame(this, &LoadingScreen::advanceTime);
}

void LoadingScreen::hide() {
    frameClock().removePerFrame(this, &LoadingScreen::advanceTime);
    removeFromParent();
}

void LoadingScreen::advanceTime(double) {
    if (_wheelContainer)
        _wheelContainer->setRotation(_wheelContainer->rotation() + TURN_PER_FRAME);
}

} // namespace vesko
