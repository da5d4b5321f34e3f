#include "support/FuzzRun.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace vesko {

FuzzRun::FuzzRun(std::string_view name, double defaultSeconds)
    : _name(name), _seed(askedSeed().value_or(std::random_device()() % 1000000)) {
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
