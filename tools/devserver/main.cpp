#include "devserver/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>

namespace {

using namespace vesko::devserver;

constexpr int BAD_USAGE = 2;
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
    while (sigtimedwait(&endings, nullptr, &STEP) < 0) {
        const auto now = std::chrono::steady_clock::now();
        server.step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    options.seed = std::random_device()();
    bool empty = false;

    CLI::App program("A stand-in for the login, game and content servers: loopback only, and in memory.");
    program.add_option("--host", options.host, "The loopback address to listen on")->capture_default_str();
    program.add_option("--web-port", options.webPort, "The content server's port")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    program.add_option("--data", options.dataFile, "The file of accounts, items and rooms");
    program.add_option("--content", options.contentFolder, "The folder that the content server serves");
    program.add_option("--avatars", options.avatarSources, "The avatar sources that players' pictures are drawn from");
    program.add_option("--seed", options.seed, "Makes the scripted players repeat themselves");
    program.add_flag("--empty", empty, "Leaves out the players who come of their own accord");

    try {
        program.parse(argc, argv);
        options.lively = !empty;
        serveUntilSignalled(options);
    } catch (const CLI::CallForHelp& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vesko-devserver: {}\n", error.what());
        return BAD_USAGE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vesko-devserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
