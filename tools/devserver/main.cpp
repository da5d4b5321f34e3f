/*
 * Runs the development server as one process: the command line fills the options, a server is
 * built from them, the welcome is printed, and a loop then steps the server until SIGINT or
 * SIGTERM arrives. An exception on the way is printed to stderr and turns into a failing exit
 * status.
 */
#include "devserver/CommandLine.h"
#include "devserver/Server.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

namespace {

using namespace vesko::devserver;

// Nanoseconds, so 5 ms: the longest wait for a signal between two steps, which gives at most about
// 200 steps a second.
constexpr timespec STEP{0, 5'000'000};

void printWelcome(Server& server) {
    const Options& options = server.options();
    fmt::print("The stand-in world is up on {0}, with its content at http://{0}:{1}\n", options.host, options.webPort);
    fmt::print("Demo accounts:\n");
    for (const Element& row : server.world().section("accounts").children()) {
        if (row.has("password"))
            fmt::print("  {:<10} password {:<10} {}\n", row.attribute("name"), row.attribute("password"),
                       row.flag("premium") ? "(premium member)" : "");
    }
    // Piped output is buffered, and the loop that follows may run for hours before anything else
    // flushes it.
    std::fflush(stdout);
}

void serveUntilSignalled(const Options& options) {
    // Blocked before the web server's threads start, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Server server(options);
    server.onFault = [](const std::string& fault) { fmt::print(stderr, "vesko-devserver: {}\n", fault); };
    printWelcome(server);

    auto previous = std::chrono::steady_clock::now();
    // A timeout gives -1 and runs a step; a pending signal gives its positive number and ends the
    // loop, so the server is destroyed normally.
    while (sigtimedwait(&endings, nullptr, &STEP) < 0) {
        const auto now = std::chrono::steady_clock::now();
        // The step gets the time really elapsed, not a fixed 5 ms: after 7 ms it is passed 0.007.
        server.step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    options.seed = std::random_device()();
    if (const auto status = readCommandLine(argc, argv, options, std::cout, std::cerr))
        return *status;
    try {
        serveUntilSignalled(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vesko-devserver: {}\n", printable(error.what()));
        return EXIT_FAILURE;
    }
}
