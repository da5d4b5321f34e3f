#include "ghosts/GhostHost.h"
#include "ghosts/HostOptions.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"

#include <iostream>

namespace {

using namespace vesko;
using namespace vesko::halloween;

std::optional<Failure> play(const Address& site, const std::string& dataDir) {
    Services services;
    if (!dataDir.empty())
        files().setDataDir(dataDir);
    services.provide(
        std::make_shared<Runtime>(ScreenSettings{"Ghost Zap", ModuleArt::WIDTH, ModuleArt::HEIGHT, false}));
    if (auto failure = runtime().launch())
        return failure;

    const auto host = std::make_shared<GhostHost>(site);
    host->onGameOver.add(host.get(), [](std::string_view event, std::string_view) {
        fmt::print("{}\n", event == DynamicModuleEvent::DMOD_FINISHED.name ? "You won the ghost game. Well done!"
                                                                           : "The ghost game is over.");
        runtime().exit();
    });
    host->startGame();
    return runtime().run();
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    if (const auto status = readOptions(argc, argv, options, std::cout, std::cerr))
        return *status;

    const auto failure = play(Address(options.contentUrl), options.dataDir);
    if (failure)
        logError("{}", failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
