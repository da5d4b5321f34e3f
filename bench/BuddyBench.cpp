// buddies/notices: an open buddy list of 60,000 names hears 300 log-in and log-out notices at once, as the evening's
// players come and go, and then one that brings a buddy to the top. The time reported is that of the longest frame; the
// goal is that none takes over 50 ms. buddies/order: the whole list ordered, as for each buddy-list reply.

#include "CrowdedRoom.h"
#include "client/entity/BuddyInfo.h"
#include "devserver/Element.h"
#include "devserver/Session.h"
#include "drive/Scene.h"
#include "platform/core/EventLoop.h"
#include "platform/window/FramePacer.h"
#include "ui/buddy/MobileBuddyListItem.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace vesko::bench {
namespace {

constexpr const char* HOST = "127.0.66.31";
constexpr int BUDDIES = 60'000;
constexpr int NOTICES = 300;
/// Larger than any other name that reads as a number but the one of a buddy who stays away, which is on top at first.
constexpr const char* FIRST = "888888888";
constexpr const char* AWAY = "999999999";

/// Some names read as numbers, and the others differ in case.
std::string buddyName(int index) {
    if (index % 7 == 0)
        return std::to_string(index * 13 % 100'003);
    return fmt::format("{}uddy{}", index % 2 ? 'B' : 'b', index * 7919 % 1'000'003);
}

bool shown(std::string_view name) {
    return drive::Scene().find(name).has_value();
}

void buddyNotices(benchmark::State& state) {
    for (auto _ : state) {
        CrowdedRoom room(1, HOST);
        std::set<std::string>& buddies = clientSession(room.server()).account->buddies;
        for (int index = 0; index < BUDDIES; ++index)
            buddies.insert(buddyName(index));
        buddies.insert(FIRST);
        buddies.insert(AWAY);
        room.waitUntil([] { return shown("btnBuddy"); });
        room.driver().tap("btnBuddy");
        room.waitUntil([] { return shown("Buddy/btn_close") && !shown("loadingCover"); }, 120);

        // Turns as the app's own window runs them, with their share of incoming messages measured on the wall clock.
        eventLoop().setClock(&FramePacer::realTime);
        for (int notice = 0; notice < NOTICES; ++notice) {
            const std::string name = buddyName(notice * 199 % BUDDIES);
            room.tell(notice % 2 ? devserver::Element("bu.lo").with("un", name).toXml()
                                 : devserver::Element("bu.jn")
                                       .wrap("bu", devserver::Element("bu").with("un", name).withFlag("bs", true))
                                       .toXml());
        }
        // Then the buddy who is first in the list logs in, once all the others' notices have been heard.
        room.tell(devserver::Element("bu.jn")
                      .wrap("bu", devserver::Element("bu").with("un", FIRST).withFlag("bs", true))
                      .toXml());
        room.driver().takeFrameCost();
        room.waitUntil(
            [] {
                const auto first = drive::Scene().find("item0/txt");
                return first && first->text == FIRST;
            },
            600);
        const drive::Driver::FrameCost cost = room.driver().takeFrameCost();
        state.SetIterationTime(std::chrono::duration<double>(cost.longest).count());
        state.counters["frames"] = cost.frames;
        state.counters["all_ms"] = std::chrono::duration<double, std::milli>(cost.total).count();
    }
}
BENCHMARK(buddyNotices)->Name("buddies/notices")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The list alone, ordered again each time one more buddy has logged in.
void orderAfterNotices(benchmark::State& state) {
    std::vector<MobileBuddyListItem> list;
    for (int index = 0; index < BUDDIES; ++index) {
        BuddyInfo buddy;
        buddy.username = buddyName(index);
        list.emplace_back(&buddy);
    }
    MobileBuddyListItem::sort(list);
    int notice = 0;
    for (auto _ : state) {
        list[static_cast<std::size_t>(notice++ * 199 % BUDDIES)].login = 1;
        MobileBuddyListItem::sort(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(orderAfterNotices)->Name("buddies/order")->Iterations(NOTICES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vesko::bench
