/*
 * Logs each fault as it is reported and keeps the text of the first twenty.
 */
#include "platform/core/Faults.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace vesko {

void Faults::report(std::string_view where, std::string_view what) {
    std::string fault = fmt::format("{}: {}", where, what);
    logError("fault passed over in {}", fault);
    if (_first.size() < KEPT)
        _first.push_back(std::move(fault));
    ++_count;
}

// Makes room again, so that the next twenty faults are kept.
void Faults::clear() {
    _first.clear();
    _count = 0;
}

Faults& faults() {
    return instance<Faults>();
}

} // namespace vesko
