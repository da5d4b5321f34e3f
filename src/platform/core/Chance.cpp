/*
 * Draws from a 64-bit Mersenne Twister, randomly seeded at first; supplied draws go before it and
 * leave its state untouched.
 */
#include "platform/core/Chance.h"

#include "platform/core/Number.h"
#include "platform/core/Services.h"

#include <random>

namespace vesko {

struct Chance::Engine {
    std::mt19937_64 bits{std::random_device{}()};
};

Chance::Chance() : _engine(std::make_unique<Engine>()) {}

Chance::~Chance() = default;

void Chance::seed(std::uint64_t seed) {
    _engine->bits.seed(seed);
}

double Chance::random() {
    if (!_supplied.empty()) {
        const double draw = _supplied.front();
        _supplied.pop_front();
        return draw;
    }
    // The standard distributions differ between libraries; a seed must mean the same everywhere.
    constexpr int MANTISSA_BITS = 53;
    // The top 53 bits fill a double's mantissa exactly, so nothing rounds up to 1: the largest
    // result is 1 - 2^-53.
    return std::ldexp(static_cast<double>(_engine->bits() >> (64 - MANTISSA_BITS)), -MANTISSA_BITS);
}

int Chance::below(int count) {
    return count > 0 ? toInt(random() * count) : 0;
}

Chance& chance() {
    return instance<Chance>();
}

} // namespace vesko
