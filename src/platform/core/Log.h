#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vesko {

void writeErrorLine(std::string_view line);

/// Reports a fault of the build or the machine on standard error. Never pass a password or a proof.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vesko
