#pragma once

#include "support/journey/WorldJourney.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vesko {

/// A journey that can open and close, one after the other, every screen that a player reaches from a room.
///
///     enterWorld();
///     for (const Visit& visit : visits())
///         visit.go(*this);
class ScreenTour : public WorldJourney {
protected:
    /// Thrown by the next tap once the tour has been told to stop.
    struct Stopped : std::runtime_error {
        Stopped() : std::runtime_error("the tour was stopped") {}
    };

    struct Visit {
        std::string_view name;
        /// Opens the screen, waits until it takes touches, and closes it again.
        void (*go)(ScreenTour& tour);
    };

    /// From the game centre round through the shop and back, opening everything on the way. Each visit starts and
    /// ends with the player standing free in a room.
    static const std::vector<Visit>& visits();
    /// Goes through all of `visits`.
    void tour();

    /// Waits until the landing page takes touches, with no world, cover or dialog left and no tune playing.
    void expectOnAWorkingLandingPage();

    /// A tap of the tour; it throws `Stopped` once `stopped` is set.
    void tap(std::string_view name);
    void tap(double x, double y);
    bool stopped = false;

    /// Runs `play` with one seed after another, from 1, for about `seconds` of real time in all. VESKO_FUZZ_SECONDS
    /// asks for longer and VESKO_FUZZ_SEED for that seed alone. A failure, a crash included, names its seed.
    void forEachSeed(double seconds, const std::function<void(std::uint64_t seed)>& play);

    void waitUntilFree();
    /// Taps `opener`, waits until `shown` is there and has settled, then taps `closer`.
    void openAndClose(std::string_view opener, std::string_view shown, std::string_view closer);
    /// The map's way from one room to the other.
    void travel(std::string_view button, std::string_view room);
};

} // namespace vesko
