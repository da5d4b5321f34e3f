#include "devserver/CommandLine.h"
#include "platform/options/OptionParser.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <sstream>

namespace vesko::devserver {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const TempFolder folder;
    const std::string world = (folder.path() / "world.xml").string();
    std::ofstream(world) << "<world/>";
    const std::string content = folder.path().string();
    const char* const argv[] = {"vesko-devserver", "--host",      "127.0.65.1", "--web-port",    "8165",
                                "--data",          world.c_str(), "--content",  content.c_str(), "--avatars",
                                content.c_str(),   "--seed",      "4294967295", "--empty"};
    Options options, defaults;
    std::ostringstream output, errors;

    ASSERT_EQ(readCommandLine(std::size(argv), argv, options, output, errors), std::nullopt) << errors.str();
    EXPECT_EQ(options.host, "127.0.65.1");
    EXPECT_EQ(options.webPort, 8165);
    EXPECT_EQ(options.dataFile, world);
    EXPECT_EQ(options.contentFolder, content);
    EXPECT_EQ(options.avatarSources, content);
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_FALSE(options.lively);
    ASSERT_EQ(readCommandLine(1, argv, defaults, output, errors), std::nullopt);
    EXPECT_TRUE(defaults.lively);
}

TEST(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not XML <";
    const std::string longValue(300, '9');
    const CommandLines strays{
        {"--colour"},
        {"--colour\x1b[31m"},
        {"stray\nword", "\u202Eword"},
        {"--empty", "x"},
        {"http://kid:s3cret@127.0.0.1"},
    };
    const CommandLines options{
        {"--host"},
        {"--host", ""},
        {"--host", "a b"},
        {"--host", "127.0.0.1\x1b[2J"},
        {"--host", "10.0.0.1"},
        {"--host", "localhost"},
        {"--host", "::1"},
        {"--host", "127.0.0.1:9001"},
        {"--host", "127.0.0.1", "--host", "127.0.0.2"},
        {"--web-port", "0"},
        {"--web-port", "65536"},
        {"--web-port", "abc"},
        {"--web-port", " 8090"},
        {"--web-port", "+8090"},
        {"--web-port", "-1"},
        {"--web-port", "8090.5"},
        {"--web-port", "8\x1b[2J"},
        {"--web-port", longValue},
        {"--data", ""},
        {"--data", "/nonexistent"},
        {"--data", folder.path().string()},
        {"--data", file},
        {"--data", "/tmp/\u202Ex"},
        {"--content", "/nonexistent"},
        {"--content", file},
        {"--avatars", "/nonexistent\n--evil"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "1e3"},
        {"--seed", "1\x9B"
                   "31m"},
        {"--seed"},
        {"--host", "h\u00E9llo-w\u00F6rld"},
        {"--host", "mia:s3cret@127.0.0.1"},
        {"--host", "--web-port", "8090"},
        {"--content", "--seed", "5"},
    };
    expectEachRefused("vesko-devserver", strays, options, [](int argc, const char* const* argv, std::ostream& errors) {
        Options options;
        std::ostringstream output;
        return readCommandLine(argc, argv, options, output, errors);
    });
}

TEST(CommandLine, QuotesAValueAsTheClientsProgramsDo) {
    // Pieces of addresses, wide, hidden and broken characters, strung together at random, often past the length cut.
    const std::string_view pieces[] = {"a",
                                       "Z9",
                                       "@",
                                       ":",
                                       "://",
                                       "http://",
                                       "//",
                                       "+.-",
                                       "/",
                                       "#",
                                       "\x1b[",
                                       "\n",
                                       "\x7F",
                                       "\u00E9",
                                       "\u4E16",
                                       "\u202E",
                                       "\u2066",
                                       "\u200F",
                                       "\xC2\x9B",
                                       "\U0001F600",
                                       "\xC3",
                                       "\xF0\x9F\x98",
                                       "\xED\xA0\x80",
                                       "\xC0\xAF",
                                       "\xF4\x90\x80\x80",
                                       "\x80",
                                       "\xFF"};
    std::mt19937 random(31);
    for (int round = 0; round < 20'000; ++round) {
        std::string value;
        for (int count = std::uniform_int_distribution(0, 60)(random); count > 0; --count)
            value += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        ASSERT_EQ(shown(value), OptionParser::shown(value)) << testing::PrintToString(value);
    }
}

} // namespace
} // namespace vesko::devserver
