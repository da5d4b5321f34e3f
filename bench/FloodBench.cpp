// The longest frame while a flood comes in from a player in the room: one chat line of 100 KiB, 100,000 moves, and
// 100,000 chat lines; and while one hostile message of some 4 MB comes. The time reported is that of the longest
// frame; the goal is that none takes over 50 ms.

#include "CrowdedRoom.h"
#include "devserver/Element.h"
#include "drive/Scene.h"
#include "platform/core/EventLoop.h"
#include "platform/window/FramePacer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace vesko::bench {
namespace {

constexpr const char* SPEAKER = "guest0";
constexpr const char* LAST_LINE = "that was all";
constexpr int BURST = 100'000;
constexpr std::size_t LONG_LINE = 100 << 10;
constexpr std::size_t HOSTILE_SIZE = 4'000'000;
/// Of the game's time, for the slowest client.
constexpr double PATIENCE = 3600;

std::string chatLine(std::string_view text) {
    return devserver::Element("rm.ch").with("un", SPEAKER).withText(std::string(text)).toXml();
}

std::string move(int index) {
    const int x = 100 + index % 800;
    const int y = 560 + index % 140;
    return devserver::Element("rm.us.mv").with("un", SPEAKER).with("rn", "").with("x", x).with("y", y).toXml();
}

bool lastLineShown() {
    const auto bubble = drive::Scene().find(fmt::format("avatar_{}/Bubble", SPEAKER));
    return bubble && bubble->inSight() && bubble->text == LAST_LINE;
}

/// Sends the messages and a last chat line behind them, and runs frames until that line shows.
void flood(benchmark::State& state, const std::function<std::string(int)>& message, int count) {
    CrowdedRoom room(2);
    // Frames as the app's own window runs them, with their turns measured on the wall clock.
    eventLoop().setClock(&FramePacer::realTime);
    for (auto _ : state) {
        for (int index = 0; index < count; ++index)
            room.tell(message(index));
        room.tell(chatLine(LAST_LINE));
        room.driver().takeFrameCost();
        room.waitUntil(lastLineShown, PATIENCE);
        const drive::Driver::FrameCost cost = room.driver().takeFrameCost();
        const double longest = std::chrono::duration<double>(cost.longest).count();
        state.SetIterationTime(longest);
        state.counters["frames"] = cost.frames;
        state.counters["all_ms"] = std::chrono::duration<double, std::milli>(cost.total).count();
    }
}

/// One flood is long enough: what is timed is its longest frame, not the whole.
void once(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

void longChatLine(benchmark::State& state) {
    std::string words;
    while (words.size() < LONG_LINE)
        words += "blah ";
    flood(
        state, [&words](int) { return chatLine(words); }, 1);
}
BENCHMARK(longChatLine)->Name("flood/long_chat_line")->Apply(once);

void manyMoves(benchmark::State& state) {
    flood(state, move, BURST);
}
BENCHMARK(manyMoves)->Name("flood/moves")->Apply(once);

void manyChatLines(benchmark::State& state) {
    flood(
        state, [](int index) { return chatLine(fmt::format("line {}", index)); }, BURST);
}
BENCHMARK(manyChatLines)->Name("flood/chat_lines")->Apply(once);

/// `start`, then `piece` until the message is some 4 MB long, then `end`.
std::string filled(std::string_view start, std::string_view piece, std::string_view end) {
    std::string text(start);
    while (text.size() + piece.size() + end.size() <= HOSTILE_SIZE)
        text += piece;
    return text += end;
}

void hostile(benchmark::State& state, const std::string& message) {
    flood(
        state, [&message](int) { return message; }, 1);
}

const std::string SPOKEN = fmt::format("<rm.ch un=\"{}\">", SPEAKER);

/// Over a million elements, each inside the last, and none closed.
void deepMessage(benchmark::State& state) {
    hostile(state, filled(SPOKEN, "<a>", "</rm.ch>"));
}
BENCHMARK(deepMessage)->Name("flood/deep_message")->Apply(once);

/// A million elements side by side.
void wideMessage(benchmark::State& state) {
    hostile(state, filled(SPOKEN, "<a/>", "</rm.ch>"));
}
BENCHMARK(wideMessage)->Name("flood/wide_message")->Apply(once);

void longText(benchmark::State& state) {
    hostile(state, filled(SPOKEN + "<![CDATA[", "blah ", "]]></rm.ch>"));
}
BENCHMARK(longText)->Name("flood/long_text")->Apply(once);

/// Some 660,000 attributes on one element.
void manyAttributes(benchmark::State& state) {
    hostile(state, filled(SPOKEN.substr(0, SPOKEN.size() - 1), " a=\"\"", "/>"));
}
BENCHMARK(manyAttributes)->Name("flood/many_attributes")->Apply(once);

} // namespace
} // namespace vesko::bench
