/*
 * Parses the options, then builds, launches and runs the app. The first failure is logged and
 * decides the exit status.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/window/Runtime.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace vesko;

    CommandLine commandLine("vesko", "Lorvane Vesko, a world for children to meet, dress up and play in.");
    // A status means the program ends here, before an App exists.
    if (const auto status = commandLine.parse(argc, argv, std::cout, std::cerr))
        return *status;

    App app(commandLine.options(), App::Display::Window);
    auto failure = app.start();
    if (!failure)
        failure = runtime().run();
    if (failure)
        logError("{}", failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
