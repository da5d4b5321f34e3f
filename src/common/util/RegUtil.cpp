/*
 * Values are put into a message by position: with "a" and "b", "[1][0]" becomes "ba".
 */
#include "common/util/RegUtil.h"

#include "platform/core/Text.h"

#include <fmt/core.h>

namespace vesko::RegUtil {

std::string repDepth(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text(pattern);
    for (std::size_t index = 0; index < values.size(); ++index)
        text = replaceAll(text, fmt::format("[{}]", index), values[index]);
    return text;
}

} // namespace vesko::RegUtil
