#pragma once

#include <string>
#include <vector>

namespace vesko {

/// The faults that the running app has passed over: exceptions that a handler or a listener let out, which the product
/// survives without a word to the player. Each is one line in the log, and tests fail when any is here.
class Faults {
public:
    /// `where` says what was running, `what` what went wrong.
    void report(std::string_view where, std::string_view what);

    const std::vector<std::string>& all() const { return _faults; }
    bool empty() const { return _faults.empty(); }
    void clear() { _faults.clear(); }

private:
    std::vector<std::string> _faults;
};

/// The running app's.
Faults& faults();

} // namespace vesko
