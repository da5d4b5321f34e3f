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

/// `start`, then `piece` until the message is `size` long, some 4 MB unless said, then `end`.
std::string filled(std::string_view start, std::string_view piece, std::string_view end,
                   std::size_t size = HOSTILE_SIZE) {
    std::string text(start);
    while (text.size() + piece.size() + end.size() <= size)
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

/// A document type declaration whose internal subset holds an ignore section with a quote in it, which a scan of the
/// markup beside the parser once read wrongly.
const std::string IGNORING = "<!DOCTYPE l [<![IGNORE[\"]]>]>";

/// Half a million elements, each inside the last, behind that declaration.
void declaredDeepMessage(benchmark::State& state) {
    constexpr int LEVELS = 500'000;
    std::string levels;
    for (int level = 0; level < LEVELS; ++level)
        levels += "<a>";
    for (int level = 0; level < LEVELS; ++level)
        levels += "</a>";
    hostile(state, IGNORING + SPOKEN + levels + "</rm.ch>");
}
BENCHMARK(declaredDeepMessage)->Name("flood/declared_deep_message")->Apply(once);

/// 800,000 elements side by side behind that declaration.
void declaredWideMessage(benchmark::State& state) {
    hostile(state, filled(IGNORING + SPOKEN, "<a/>", "</rm.ch>", IGNORING.size() + SPOKEN.size() + 3'200'008));
}
BENCHMARK(declaredWideMessage)->Name("flood/declared_wide_message")->Apply(once);

/// 340,000 empty CDATA sections.
void emptySections(benchmark::State& state) {
    hostile(state, filled(SPOKEN, "<![CDATA[]]>", "</rm.ch>", SPOKEN.size() + 4'080'008));
}
BENCHMARK(emptySections)->Name("flood/empty_sections")->Apply(once);

/// Empty CDATA sections and text by turns, some 645,000 nodes in as many bytes as a message may have.
constexpr std::size_t TURNS_SIZE = 4'190'000;

void sectionsAndText(benchmark::State& state) {
    hostile(state, filled(SPOKEN, "<![CDATA[]]>x", "</rm.ch>", TURNS_SIZE));
}
BENCHMARK(sectionsAndText)->Name("flood/sections_and_text")->Apply(once);

/// The same inside a move.
void sectionsAndTextMoving(benchmark::State& state) {
    const std::string moving = move(0);
    const std::size_t end = moving.find("/>");
    hostile(state, filled(moving.substr(0, end) + ">", "<![CDATA[]]>x", "</rm.us.mv>", TURNS_SIZE));
}
BENCHMARK(sectionsAndTextMoving)->Name("flood/sections_and_text_moving")->Apply(once);

} // namespace
} // namespace vesko::bench
