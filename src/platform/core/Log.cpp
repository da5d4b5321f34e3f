#include "platform/core/Log.h"

#include <cstdio>

namespace vesko {

void writeErrorLine(std::string_view line) {
    std::fputs(fmt::format("vesko: {}\n", line).c_str(), stderr);
}

} // namespace vesko
