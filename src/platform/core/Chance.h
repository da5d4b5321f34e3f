#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

namespace vesko {

/// The app's only source of randomness. A test seeds it, or dictates the next draws.
class Chance {
public:
    Chance();
    ~Chance();

    void seed(std::uint64_t seed);
    /// The next calls of `random` give these values, in order.
    void supply(std::initializer_list<double> draws) { _supplied.insert(_supplied.end(), draws); }

    /// From 0 up to, but without, 1. Every other operation takes one such draw per number.
    double random();
    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    /// Every order is equally likely.
    template <class List>
    void shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    struct Engine;

    std::unique_ptr<Engine> _engine;
    std::deque<double> _supplied;
};

/// The running app's chance.
Chance& chance();

} // namespace vesko
