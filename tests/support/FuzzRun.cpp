#include "support/FuzzRun.h"

#include <cstdio>
#include <cstdlib>

namespace vesko {

namespace {

/// Without VESKO_FUZZ_SEED a run starts from the same seed every time, so that a plain test run repeats trials that
/// have passed before; other seeds are explored by asking for them.
constexpr std::uint64_t FIRST_SEED = 1;

} // namespace

FuzzRun::FuzzRun(std::string_view name, double defaultSeconds) : _name(name), _seed(askedSeed().value_or(FIRST_SEED)) {
    _chance.seed(_seed);
    _end = std::chrono::steady_clock::now() +
           std::chrono::milliseconds(static_cast<long long>(seconds(defaultSeconds) * 1000));
    std::fprintf(stderr, "%s: %s\n", _name.c_str(), repeat().c_str());
}

bool FuzzRun::over() const {
    return std::chrono::steady_clock::now() >= _end;
}

std::string FuzzRun::repeat() const {
    return "seed " + std::to_string(_seed) + " (repeat with VESKO_FUZZ_SEED=" + std::to_string(_seed) + ")";
}

double FuzzRun::seconds(double defaultSeconds) {
    const char* text = std::getenv("VESKO_FUZZ_SECONDS");
    if (!text || !*text)
        return defaultSeconds;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 ? value : defaultSeconds;
}

std::optional<std::uint64_t> FuzzRun::askedSeed() {
    const char* text = std::getenv("VESKO_FUZZ_SEED");
    if (!text || !*text)
        return std::nullopt;
    return std::strtoull(text, nullptr, 10);
}

} // namespace vesko
