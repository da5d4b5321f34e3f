#pragma once

#include <string_view>

namespace vesko::MobileTracer {

/// The one sink for diagnostic lines. It discards them: a child's device keeps no trace of a session.
inline void log([[maybe_unused]] std::string_view message, [[maybe_unused]] std::string_view logName = "mobiletrace",
                bool = true, bool = true) {}

} // namespace vesko::MobileTracer
