#include "support/FuzzRun.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace vesko {

namespace {

double fromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

std::uint64_t seedFromEnvironment() {
    if (const char* text = std::getenv("VESKO_FUZZ_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    return std::random_device()() % 1000000;
}

} // namespace

FuzzRun::FuzzRun(std::string_view name, double defaultSeconds) : _name(name), _seed(seedFromEnvironment()) {
    _chance.seed(_seed);
    const double seconds = fromEnvironment("VESKO_FUZZ_SECONDS", defaultSeconds);
    _end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    std::fprintf(stderr, "%s: %s\n", _name.c_str(), repeat().c_str());
}

bool FuzzRun::over() const {
    return std::chrono::steady_clock::now() >= _end;
}

std::string FuzzRun::repeat() const {
    return "seed " + std::to_string(_seed) + " (repeat with VESKO_FUZZ_SEED=" + std::to_string(_seed) + ")";
}

} // namespace vesko
