#include "app/App.h"
#include "app/CommandLine.h"
#include "drive/ArtViewer.h"
#include "drive/Interpreter.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/window/FramePacer.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace vesko;

    double speed = 1;
    std::string art;
    CommandLine commandLine("vesko-drive",
                            fmt::format("The client without a window.\n\n{}\n", drive::Interpreter::COMMANDS));
    commandLine.addPositive("--speed", "Wait this many times faster than real time", speed);
    commandLine.addText("--show", "[REGISTRY/]NAME", "Show one layout or symbol instead of the game", art);
    if (const auto status = commandLine.parse(argc, argv, std::cout, std::cerr))
        return *status;

    // No sound either; and as nobody reads the window's events, an interrupt must end the program by itself.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);

    App app(commandLine.options(), App::Display::Offscreen);
    // A flood spreads over frames as in the app's own window, so that the frames measured are the ones a player sees.
    eventLoop().setClock(&FramePacer::realTime);
    if (const auto failure = art.empty() ? app.start() : drive::showArt(art)) {
        logError("{}", failure->reason);
        return EXIT_FAILURE;
    }
    drive::Interpreter(std::cout, speed).run(std::cin);
    return EXIT_SUCCESS;
}
