// Players arrive in the first room in waves, wait until they are drawn, and leave again: arrivals/600/600 is one wave
// of 600 players who are each new, arrivals/20000/1 one player who comes 20,000 times. They wear the looks of the
// stand-in's accounts in turn. The counters are the process's
// resident size in MB before the first arrives, at its largest while the room is full, and after the last has left,
// with the bytes of live textures before and after; before that, one player of each look has come and gone. What the
// players left behind is after_mb - before_mb.

#include "CrowdedRoom.h"
#include "common/GlobalConst.h"
#include "devserver/Session.h"
#include "module/Screens.h"
#include "module/world/World.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/net/Http.h"
#include "rasteravatarmobile/IRasterAvatar.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace vesko::bench {
namespace {

constexpr const char* HOST = "127.0.66.23";
/// So many arrive in one frame, as a busy world would bring them.
constexpr int PER_FRAME = 10;
constexpr double LONGEST_WAIT = 120;

std::size_t othersInRoom() {
    return screens::world()->getUserAvatarList().size() - 1;
}

bool allDrawn() {
    return std::ranges::all_of(screens::world()->getUserAvatarList(),
                               [](const auto& entry) { return entry.second->loaded(); });
}

double megabytes(long bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

void arrivals(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto wave = static_cast<int>(state.range(1));
    for (auto _ : state) {
        CrowdedRoom room(1, HOST);
        devserver::Server& server = room.server();
        devserver::Session& client = clientSession(server);
        std::vector<const devserver::Account*> looks;
        for (const devserver::Element& row : server.world().section("accounts").children())
            looks.push_back(server.world().findAccount(row.attribute("name")));
        const auto nameOf = [](int place) { return fmt::format("visitor{}", place); };
        const auto arrive = [&](int place) {
            devserver::Account guest = *looks[place % looks.size()];
            guest.name = nameOf(place);
            client.sendText(devserver::Element("rm.jn.usr")
                                .with("rn", GlobalConst::ROOM_GAMECENTER)
                                .wrap("usr", guest.toElement(100 + place * 37 % 800, 600))
                                .toXml());
        };
        const auto leave = [&](int place) {
            client.sendText(devserver::Element("rm.lf.usr")
                                .with("id", nameOf(place))
                                .with("rn", GlobalConst::ROOM_GAMECENTER)
                                .toXml());
        };

        // Returns the largest resident size.
        const auto comeAndGo = [&](int count, int wave) {
            double largest = 0;
            for (int arrived = 0; arrived < count;) {
                for (int place = 0; place < wave && arrived < count;) {
                    for (int inFrame = 0; inFrame < PER_FRAME && place < wave && arrived < count; ++inFrame, ++arrived)
                        arrive(place++);
                    const auto here = static_cast<std::size_t>(place);
                    room.waitUntil([here] { return othersInRoom() == here && allDrawn(); }, LONGEST_WAIT);
                    largest = std::max(largest, residentMegabytes());
                }
                for (int place = 0; place < wave; ++place)
                    leave(place);
                room.waitUntil([] { return othersInRoom() == 0 && http().inFlight() == 0; }, LONGEST_WAIT);
            }
            return largest;
        };

        // Each look once, so that its sheets are in the cache that keeps them for the next to wear them.
        comeAndGo(static_cast<int>(looks.size()), static_cast<int>(looks.size()));
        room.driver().wait(2);
        const double before = residentMegabytes();
        const LiveCounts countsBefore = LiveCounts::now();
        const double largest = comeAndGo(count, wave);
        room.driver().wait(2);
        const LiveCounts countsAfter = LiveCounts::now();

        state.counters["before_mb"] = before;
        state.counters["full_mb"] = largest;
        state.counters["after_mb"] = residentMegabytes();
        state.counters["texture_mb_before"] = megabytes(countsBefore.textureBytes);
        state.counters["texture_mb_after"] = megabytes(countsAfter.textureBytes);
    }
}
BENCHMARK(arrivals)->Args({600, 600})->Args({20000, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vesko::bench
