// Ten seconds of the real client with nobody touching it, on the landing page and standing in a room: how many of
// its frames a window would draw, and how many of them look different from the frame before.
//
// The stand-in world runs in this process, on the address that VESKO_BENCH_HOST names (127.0.0.1 without it).

#include "app/App.h"
#include "devserver/Server.h"
#include "drive/Driver.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"

#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

namespace vesko::bench {
namespace {

constexpr double IDLE_SECONDS = 10;

std::string benchHost() {
    const char* host = std::getenv("VESKO_BENCH_HOST");
    return host && *host ? host : "127.0.0.1";
}

void countIdleFrames(benchmark::State& state, bool inRoom) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    devserver::Options worldOptions;
    worldOptions.host = benchHost();
    devserver::Server world(worldOptions);

    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("vesko-bench-{}", getpid());
    Options options;
    options.loginHosts = {worldOptions.host};
    options.contentUrl = options.previewUrl = options.webUrl =
        fmt::format("http://{}:{}", worldOptions.host, worldOptions.webPort);
    options.dataDir = dataDir.string();
    {
        App app(options, App::Display::Offscreen);
        drive::Driver driver;
        driver.setPeer([&](double seconds) { world.step(seconds); });
        if (const auto failure = app.start()) {
            state.SkipWithError(failure->reason.c_str());
            return;
        }
        driver.wait(8);
        if (inRoom) {
            for (const char* name : {"btnLogin", "username"})
                (void)driver.tap(name);
            (void)driver.type("mia");
            (void)driver.tap("password");
            (void)driver.type("sunshine");
            (void)driver.tap("loginBtn");
            driver.wait(6);
            (void)driver.tap("btnEnter");
            driver.wait(8);
        }

        int drawn = 0;
        int changed = 0;
        Runtime::Look look = runtime().look();
        std::uint64_t print = runtime().fingerprint();
        driver.setAfterFrame([&] {
            const auto lookNow = runtime().look();
            const auto printNow = runtime().fingerprint();
            drawn += lookNow != look ? 1 : 0;
            changed += printNow != print ? 1 : 0;
            look = lookNow;
            print = printNow;
        });
        for ([[maybe_unused]] auto iteration : state) {
            drawn = changed = 0;
            driver.wait(IDLE_SECONDS);
        }
        driver.setAfterFrame({});
        state.counters["frames"] = IDLE_SECONDS / FrameClock::FRAME;
        state.counters["drawn"] = drawn;
        state.counters["changed"] = changed;
    }
    std::filesystem::remove_all(dataDir);
}

BENCHMARK_CAPTURE(countIdleFrames, landing, false)
    ->Name("idle_frames/landing")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(countIdleFrames, room, true)->Name("idle_frames/room")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vesko::bench
