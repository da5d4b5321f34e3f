// 2,000 join and leave pairs of 500 players arrive over the game connection while the player stands in a room.
// join_flood/20/10: 20 players join each frame, and each leaves 10 frames after joining; join_flood/2000/0: all the
// pairs arrive at once. The counters: requests that reach the content server and the most for one address, the most
// connections open to it at once, the longest frame, and how much the process grew. The goal is no frame over 50 ms
// and no address fetched twice at once. The players wear the looks of the stand-in's accounts in turn.

#include "CrowdedRoom.h"
#include "common/GlobalConst.h"
#include "devserver/Session.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/net/Http.h"
#include "platform/window/FramePacer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <arpa/inet.h>
#include <fstream>
#include <mutex>

namespace vesko::bench {
namespace {

constexpr const char* HOST = "127.0.66.22";
constexpr int PAIRS = 2000;
constexpr int PLAYERS = 500;
constexpr double LONGEST_SETTLING = 120;

/// The client's connections to the content server that are open, from the kernel's table: those with a file handle.
int openConnectionsTo(const std::string& host, int port) {
    in_addr address{};
    inet_pton(AF_INET, host.c_str(), &address);
    const std::string peer = fmt::format("{:08X}:{:04X}", address.s_addr, port);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    int open = 0;
    while (std::getline(table, line)) {
        // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        if (remote == peer && inode != "0")
            ++open;
    }
    return open;
}

void joinFlood(benchmark::State& state) {
    const auto perFrame = static_cast<int>(state.range(0));
    const auto stay = static_cast<int>(state.range(1));
    for (auto _ : state) {
        CrowdedRoom room(1, HOST);
        // Turns as the app's own window runs them, with their share of incoming messages measured on the wall clock.
        eventLoop().setClock(&FramePacer::realTime);
        devserver::Server& server = room.server();
        drive::Driver& driver = room.driver();
        devserver::Session& client = clientSession(server);
        std::vector<const devserver::Account*> looks;
        for (const devserver::Element& row : server.world().section("accounts").children())
            looks.push_back(server.world().findAccount(row.attribute("name")));

        std::mutex fetchedLock;
        std::map<std::string, int> fetched;
        server.web().onFetch([&](const std::string& path) {
            const std::lock_guard lock(fetchedLock);
            ++fetched[path];
        });

        const auto joinOf = [&](int pair) {
            devserver::Account guest = *looks[pair % PLAYERS % looks.size()];
            guest.name = fmt::format("crowd{}", pair % PLAYERS);
            const int x = 100 + pair * 37 % 800;
            return devserver::Element("rm.jn.usr")
                .with("rn", GlobalConst::ROOM_GAMECENTER)
                .wrap("usr", guest.toElement(x, 600))
                .toXml();
        };
        const auto leaveOf = [](int pair) {
            return devserver::Element("rm.lf.usr")
                .with("id", fmt::format("crowd{}", pair % PLAYERS))
                .with("rn", GlobalConst::ROOM_GAMECENTER)
                .toXml();
        };

        const double grownFrom = residentMegabytes();
        double grownTo = grownFrom;
        int mostOpen = 0;
        // The driver holds each frame's clock until the downloads have settled, and lets the server run meanwhile.
        driver.setPeer([&](double seconds) {
            server.step(seconds);
            mostOpen = std::max(mostOpen, openConnectionsTo(server.options().host, server.options().webPort));
        });
        driver.takeFrameCost();
        int joined = 0;
        int left = 0;
        for (int frame = 0; left < PAIRS; ++frame) {
            for (int count = 0; count < perFrame && joined < PAIRS; ++count)
                client.sendText(joinOf(joined++));
            while (left < joined && left < (frame - stay + 1) * perFrame)
                client.sendText(leaveOf(left++));
            driver.wait(FrameClock::FRAME);
            grownTo = std::max(grownTo, residentMegabytes());
        }
        driver.waitUntil([] { return http().inFlight() == 0; }, LONGEST_SETTLING);
        driver.wait(1);
        const drive::Driver::FrameCost cost = driver.takeFrameCost();
        server.web().onFetch({});
        driver.setPeer([&server](double seconds) { server.step(seconds); });

        const std::lock_guard lock(fetchedLock);
        int requests = 0;
        int mostForOne = 0;
        for (const auto& [path, count] : fetched) {
            requests += count;
            mostForOne = std::max(mostForOne, count);
        }
        state.counters["requests"] = requests;
        state.counters["most_for_one"] = mostForOne;
        state.counters["open_sockets"] = mostOpen;
        state.counters["longest_ms"] = std::chrono::duration<double, std::milli>(cost.longest).count();
        state.counters["grown_mb"] = grownTo - grownFrom;
    }
}
BENCHMARK(joinFlood)
    ->Name("join_flood")
    ->Args({20, 10})
    ->Args({PAIRS, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace vesko::bench
