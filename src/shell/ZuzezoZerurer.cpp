/*
 * Sets the app up on the runtime and then only reacts to it. The constructor puts up the start-up
 * picture, works out the screen ratios, hands over the root factory and registers the listeners.
 * Once the graphics context exists the picture goes and the runtime starts; later activations and
 * deactivations start and stop it and are passed on as resume and pause events.
 */
#include "shell/ZuzezoZerurer.h"

#include "common/EventType.h"
#include "common/LorvaneConfig.h"
#include "common/MobileTracer.h"
#include "common/util/Util.h"
#include "display/AssetRegistry.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/Runtime.h"

namespace vesko {

namespace {

// The index of the button in the alert, where "Yes" is given first.
constexpr int YES_BUTTON = 0;

} // namespace

ZuzezoZerurer::ZuzezoZerurer(std::function<std::shared_ptr<DisplayObject>()> makeRoot) {
    runtime().setStartupPicture(EmbeddedResource.texture("InitialScreen"));

    LorvaneConfig& config = LorvaneConfig::i();
    // The cast keeps the fraction: a screen one and a half times the layout's width gives 1.5,
    // where whole numbers would give 1.
    config.RATIO_W = static_cast<double>(runtime().screenWidth()) / LorvaneConfig::SCREEN_WIDTH;
    config.RATIO_H = static_cast<double>(runtime().screenHeight()) / LorvaneConfig::SCREEN_HEIGHT;

    runtime().setRootFactory(std::move(makeRoot));
    runtime().addEventListener(Runtime::CONTEXT_CREATED, this, &ZuzezoZerurer::onContextCreated);
    runtime().addEventListener(Runtime::ACTIVATE, this, &ZuzezoZerurer::onActive);
    runtime().addEventListener(Runtime::DEACTIVATE, this, &ZuzezoZerurer::onDeactive);
    if (Util::isAndroid())
        runtime().addEventListener(Runtime::KEY_DOWN, this, &ZuzezoZerurer::onKeyDown);
}

void ZuzezoZerurer::onContextCreated() {
    runtime().setStartupPicture(nullptr);
    runtime().start();
}

void ZuzezoZerurer::onActive() {
    MobileTracer::log("onActive");
    runtime().start();
    runtime().dispatchEvent(EventType::DEVICE_RESUME);
}

void ZuzezoZerurer::onDeactive() {
    MobileTracer::log("onDeactive");
    // The runtime is already stopped when listeners hear DEVICE_PAUSE, just as it is already
    // started when they hear DEVICE_RESUME.
    runtime().stop();
    runtime().dispatchEvent(EventType::DEVICE_PAUSE);
}

void ZuzezoZerurer::onKeyDown(Event& event, const Key& key) {
    if (key == Key::Back) {
        // Keeps the system from acting on the key itself, so that the question decides whether the
        // app ends.
        event.preventDefault();
        askToQuit();
    } else if (key == Key::Menu) {
        event.preventDefault();
        runtime().dispatchEvent(EventType::SHOW_SETTING);
    }
}

void ZuzezoZerurer::askToQuit() {
    const AlertText text{"Are you sure?", "Are you sure you want to quit Lorvane Vesko?", "Yes", "No"};
    runtime().overlay().showAlert(this, text, [](int button) {
        if (button == YES_BUTTON)
            runtime().exit();
    });
}

} // namespace vesko
