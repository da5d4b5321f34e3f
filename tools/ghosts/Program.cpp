/*
 * Turns the command line into one game session and an exit status. Options are read first; play()
 * then sets up services, launches the runtime, starts the host and blocks in run() until the
 * game-over handler calls exit().
 */
#include "ghosts/Program.h"

#include "ghosts/GhostHost.h"
#include "ghosts/HostOptions.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"

#include <fmt/ostream.h>

#include <cstdlib>

namespace vesko::halloween {

namespace {

std::optional<Failure> play(const Address& site, const std::string& dataDir, std::ostream& output) {
    // Declared before the host, so it is destroyed after it.
    Services services;
    if (!dataDir.empty())
        files().setDataDir(dataDir);
    services.provide(
        std::make_shared<Runtime>(ScreenSettings{"Ghost Zap", ModuleArt::WIDTH, ModuleArt::HEIGHT, false}));
    if (auto failure = runtime().launch())
        return failure;

    const auto host = std::make_shared<GhostHost>(site);
    // Captures the stream by reference, which outlives run(). Any event name other than
    // DMOD_FINISHED prints the second message.
    host->onGameOver.add(host.get(), [&output](std::string_view event, std::string_view) {
        fmt::print(output, "{}\n",
                   event == DynamicModuleEvent::DMOD_FINISHED.name ? "You won the ghost game. Well done!"
                                                                   : "The ghost game is over.");
        output.flush();
        runtime().exit();
    });
    host->startGame();
    return runtime().run();
}

} // namespace

int runGhostHost(int argc, const char* const* argv, std::ostream& output, std::ostream& errors) {
    HostOptions options;
    // Tests for presence, not value: a status of 0 also returns here, without playing.
    if (const auto status = readOptions(argc, argv, options, output, errors))
        return *status;
    if (const auto failure = play(Address(options.contentUrl), options.dataDir, output)) {
        fmt::print(errors, "{}: {}\n", HOST_PROGRAM, failure->reason);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace vesko::halloween
