#include "support/BadOptions.h"

#include "platform/core/Utf8.h"

#include <gmock/gmock.h>

namespace vesko {

namespace {

/// Control characters, C1 ones included, line and paragraph separators, and the marks of direction.
bool isUnsafe(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

void expectOneSafeLine(std::optional<int> status, const std::string& errors, std::string_view start) {
    constexpr std::size_t LONGEST_LINE = 120;
    EXPECT_EQ(status, 2) << errors;
    EXPECT_THAT(errors, testing::StartsWith(std::string(start)));
    EXPECT_TRUE(errors.ends_with('\n')) << errors;
    const std::u32string line = utf8::decode(std::string_view(errors).substr(0, errors.size() - 1));
    EXPECT_FALSE(std::ranges::any_of(line, isUnsafe)) << errors;
    EXPECT_LE(errors.size(), LONGEST_LINE) << errors;
}

} // namespace vesko
