#include "drive/Program.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "drive/ArtViewer.h"
#include "drive/Interpreter.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/window/FramePacer.h"

#include <cstdlib>

namespace vesko::drive {

int runProgram(int argc, const char* const* argv, std::istream& input, std::ostream& output, std::ostream& errors) {
    double speed = 1;
    std::optional<std::string> art;
    CommandLine commandLine("vesko-drive", fmt::format("The client without a window.\n\n{}\n", Interpreter::COMMANDS));
    commandLine.addPositive("--speed", "Wait this many times faster than real time", speed);
    commandLine.add("--show", "[REGISTRY/]NAME", "Show one layout or symbol instead of the game",
                    [&art](const std::string& path) {
                        art = path;
                        return "";
                    });
    if (const auto status = commandLine.parse(argc, argv, output, errors))
        return *status;

    // No sound either; and as nobody reads the window's events, an interrupt must end the program by itself.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);

    App app(commandLine.options(), App::Display::Offscreen);
    // The archive is there once the app is.
    if (art && !isArt(*art))
        return commandLine.refuse("--show", *art, "is not a layout or a symbol", errors);
    // A flood spreads over frames as in the app's own window, so that the frames measured are the ones a player sees.
    eventLoop().setClock(&FramePacer::realTime);
    if (const auto failure = art ? showArt(*art) : app.start()) {
        logError("{}", failure->reason);
        return EXIT_FAILURE;
    }
    Interpreter(output, speed).run(input);
    return EXIT_SUCCESS;
}

} // namespace vesko::drive
