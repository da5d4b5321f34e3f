#pragma once

#include "platform/core/Chance.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace vesko {

/// The seed and the length of a run of random trials. VESKO_FUZZ_SEED repeats a run, and VESKO_FUZZ_SECONDS makes it
/// longer than its default minute. The seed is printed at the start, so that a run that fails can be repeated.
class FuzzRun {
public:
    explicit FuzzRun(std::string_view name, double defaultSeconds = 60);

    std::uint64_t seed() const { return _seed; }
    /// The run's own draws, apart from the app's.
    Chance& chance() { return _chance; }
    /// The time is up, by the wall clock.
    bool over() const;
    /// What a failure should say.
    std::string repeat() const;

private:
    std::string _name;
    std::uint64_t _seed;
    Chance _chance;
    std::chrono::steady_clock::time_point _end;
};

} // namespace vesko
