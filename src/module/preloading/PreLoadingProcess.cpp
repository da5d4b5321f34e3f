/*
 * Runs the start-up as a chain of notices. PreLoadingProcess::start registers the fonts and asks
 * the engine to fill its cache; the answer sets up the HUD, the client and the avatar service; the
 * avatars' ready notice then waits out a short delay before loaded turns true and COMPLETE goes
 * out.
 */
#include "module/preloading/PreLoadingProcess.h"

#include "client/net/LorvaneClient.h"
#include "display/EmbeddedFonts.h"
#include "module/ui/MainUI.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/MobileAvatarModule.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr double HIGHEST_SESSION_TAG = 1000;
/// Lets the last progress text be read.
constexpr double COMPLETION_DELAY = 1;

} // namespace

void PreLoadingProcess::start() {
    initFont();
    IVeskoEngine& engine = VeskoEngine::i();
    // The listener goes on before cache is called, so a cache that finishes at once is still
    // noticed.
    engine.addEventListener(EventType::VESKO_ENGINE_CACHE_DONE, this, &PreLoadingProcess::onEngineCached);
    engine.cache();
}

void PreLoadingProcess::initFont() {
    for (const std::string_view name : {"VAG Round", "ArialBMF", "VAGRounded BT"})
        registerEmbeddedFont(name);
}

void PreLoadingProcess::onEngineCached() {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.removeEventListeners(this);

    const auto hud = std::make_shared<MainUI>();
    engine.setMainUI(hud);
    hud->init();
    engine.setClient(std::make_shared<LorvaneClient>());
    // A draw of 0.5 gives the session "v500".
    LorvaneConfig::i().LOGIN_SESSION = "v" + std::to_string(roundToInt(chance().random() * HIGHEST_SESSION_TAG));
    engine.setAvatarEngine(std::make_shared<MobileAvatarModule>());
    runtime().addEventListener(IMobileAvatarModule::RASTER_AVATAR_READY, this, &PreLoadingProcess::onAvatarsReady);
}

void PreLoadingProcess::onAvatarsReady() {
    runtime().removeEventListeners(this);
    frameClock().delayCall(this, COMPLETION_DELAY, [this] {
        // Set before the notice goes out, so a listener that asks loaded gets true.
        _loaded = true;
        dispatchEvent(DisplayEvent::COMPLETE);
    });
}

} // namespace vesko
