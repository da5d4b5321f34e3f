// The message that a busy room sends most, from its bytes to its listener, beside the cost of merely parsing it.
// dispatch/ours is to take at most three times as long as dispatch/pugixml.

#include "client/net/LorvaneClient.h"
#include "platform/core/Services.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace vesko {
namespace {

constexpr std::string_view MOVE = R"(<rm.us.mv un="sparkle_fox42" rn="Zov Ererod Ade" x="1284" y="612"></rm.us.mv>)";

struct Walker : Object {
    void onMoved(const std::string& user, const std::string& room, int x, int y) {
        if (!user.empty() && !room.empty() && x == 1284 && y == 612)
            ++moves;
    }

    benchmark::IterationCount moves = 0;
};

void ours(benchmark::State& state) {
    Services services;
    const auto client = std::make_shared<LorvaneClient>();
    const auto walker = std::make_shared<Walker>();
    client->addListener(ClientEvent::ROOM_USER_MOVED, walker.get(), &Walker::onMoved);

    for (auto _ : state)
        client->onData(MOVE);

    if (walker->moves != state.iterations())
        state.SkipWithError("the listener missed a move");
}
BENCHMARK(ours)->Name("dispatch/ours");

void parseAlone(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(
            MOVE.data(), MOVE.size(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment,
            pugi::encoding_utf8));
    }
}
BENCHMARK(parseAlone)->Name("dispatch/pugixml");

} // namespace
} // namespace vesko
