#include "ghosts/GhostHost.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"

#include <CLI/CLI.hpp>

namespace {

using namespace vesko;
using namespace vesko::halloween;

constexpr int BAD_USAGE = 2;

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
    std::string contentUrl = "http://127.0.0.1:8090";
    std::string dataDir;
    const auto checkAddress = [](const std::string& text) {
        return Address(text).valid() ? "" : "not an http or https address";
    };

    CLI::App program("Runs the ghost game in a window, and says how it ended.");
    program.add_option("--content-url", contentUrl, "The site that serves the level file")
        ->check(checkAddress)
        ->capture_default_str();
    program.add_option("--data-dir", dataDir, "Where the sound setting is kept; the XDG folders by default");
    try {
        program.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        logError("{}", error.what());
        return BAD_USAGE;
    }

    const auto failure = play(Address(contentUrl), dataDir);
    if (failure)
        logError("{}", failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
