/*
 * Feeds bad command lines to a program's reader and checks its status, its error text and the
 * folder it ran in. `expectEachRefused` works out how each message must begin, and
 * `expectOneSafeLine` does the run and the checks.
 */
#include "support/BadOptions.h"

#include "platform/core/Utf8.h"
#include "platform/options/OptionParser.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

namespace vesko {

namespace {

/// Control characters, C1 ones included, line and paragraph separators, and the marks of direction.
bool isUnsafe(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void expectOneSafeLine(std::string_view program, const std::vector<std::string>& arguments, std::string_view start,
                       const ReadCommandLine& read) {
    constexpr std::size_t LONGEST_LINE = 120;
    SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
    const std::string name(program);
    // The pointers borrow from `name` and `arguments`, which outlive the call; `name` is a copy
    // because a view need not end in a zero.
    std::vector<const char*> argv{name.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::ostringstream errors;
    // Each in an empty folder of its own, where a folder named without a path would be made.
    const TempFolder here;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(here.path());
    EXPECT_EQ(read(static_cast<int>(argv.size()), argv.data(), errors), 2) << errors.str();
    // The working directory belongs to the whole process, so it is restored before `here` is
    // removed. The check above is an EXPECT, which carries on after a failure and so still reaches
    // this line.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(here.path())) << "a refused command line leaves nothing on disk";

    const std::string text = errors.str();
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(PASSWORD)));
    if (text.find('\'') != text.npos) {
        const auto quotedByTheRule = [&](const std::string& argument) {
            return text.find(OptionParser::shown(argument)) != text.npos;
        };
        EXPECT_TRUE(std::ranges::any_of(arguments, quotedByTheRule))
            << text << "quotes none of its arguments as they are shown, such as "
            << OptionParser::shown(arguments.back());
    }
    EXPECT_THAT(text, testing::StartsWith(std::string(start)));
    EXPECT_TRUE(text.ends_with('\n')) << text;
    // The closing newline is left out, as it would itself count as unsafe. For an empty text the
    // length wraps around and `substr` clamps it.
    EXPECT_FALSE(std::ranges::any_of(utf8::decode(std::string_view(text).substr(0, text.size() - 1)), isUnsafe))
        << text;
    EXPECT_LE(text.size(), LONGEST_LINE) << text;
}

} // namespace

void expectEachRefused(std::string_view program, const CommandLines& strays, const CommandLines& options,
                       const ReadCommandLine& read) {
    for (const auto& arguments : strays)
        expectOneSafeLine(program, arguments, fmt::format("{}: ", program), read);
    // The bad option comes first, so each of these command lines needs at least one argument.
    for (const auto& arguments : options)
        expectOneSafeLine(program, arguments, fmt::format("{}: {}: ", program, arguments.front()), read);
}

} // namespace vesko
