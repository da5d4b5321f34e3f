/*
 * Carries the parsed options into the shared configuration and creates the runtime, then wires the
 * engine and launches it on start. The data folder has to be set before start, because wireEngine
 * opens the cache through files().
 */
#include "app/App.h"

#include "app/Wiring.h"
#include "common/LorvaneConfig.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"
#include "shell/ZuzezoZerurer.h"

namespace vesko {

App::App(Options options, Display display) : _options(std::move(options)) {
    if (!_options.dataDir.empty())
        files().setDataDir(_options.dataDir);

    LorvaneConfig& config = LorvaneConfig::i();
    // With a single login host, front and back are the same entry, so both places get it.
    config.setLoginHosts(_options.loginHosts.front(), _options.loginHosts.back());
    config.FILE_SERVER = _options.contentUrl;
    config.PREVIEW_SERVER = _options.previewUrl;
    config.WEB_SERVER = _options.webUrl;

    _services.provide(std::make_shared<Runtime>(
        ScreenSettings{"Lorvane Vesko", _options.windowWidth, _options.windowHeight, display == Display::Offscreen}));
}

App::~App() = default;

std::optional<Failure> App::start() {
    wireEngine();
    _services.provide(std::make_shared<ZuzezoZerurer>(makeRootScreen));
    return runtime().launch();
}

} // namespace vesko
