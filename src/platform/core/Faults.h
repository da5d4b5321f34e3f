#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vesko {

/// The faults that the running app has passed over: exceptions that a handler or a listener let out, which the product
/// survives without a word to the player. Each is one line in the log, and tests fail when any is here.
///
/// A fault that recurs on every message would fill the memory of a long session, so only the first few are kept and
/// the rest are counted.
class Faults {
public:
    static constexpr std::size_t KEPT = 20;

    /// `where` says what was running, `what` what went wrong.
    void report(std::string_view where, std::string_view what);

    /// The first `KEPT` of them, in the order reported.
    const std::vector<std::string>& first() const { return _first; }
    /// All that were reported, kept or not.
    std::size_t count() const { return _count; }
    bool empty() const { return _count == 0; }
    void clear();

private:
    std::vector<std::string> _first;
    std::size_t _count = 0;
};

/// The running app's.
Faults& faults();

} // namespace vesko
