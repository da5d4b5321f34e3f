#include "devserver/CommandLine.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vesko::devserver {
namespace {

struct Parsed {
    explicit Parsed(std::vector<std::string> arguments) {
        std::vector<const char*> argv{"vesko-devserver"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        status = readCommandLine(static_cast<int>(argv.size()), argv.data(), options, output, errors);
    }

    Options options;
    std::ostringstream output;
    std::ostringstream errors;
    std::optional<int> status;
};

TEST(CommandLine, ReadsEveryOption) {
    const TempFolder folder;
    const std::string world = (folder.path() / "world.xml").string();
    std::ofstream(world) << "<world/>";
    const std::string content = folder.path().string();
    const Parsed parsed({"--host", "127.0.65.1", "--web-port", "8165", "--data", world, "--content", content,
                         "--avatars", content, "--seed", "4294967295", "--empty"});

    ASSERT_EQ(parsed.status, std::nullopt) << parsed.errors.str();
    EXPECT_EQ(parsed.options.host, "127.0.65.1");
    EXPECT_EQ(parsed.options.webPort, 8165);
    EXPECT_EQ(parsed.options.dataFile, world);
    EXPECT_EQ(parsed.options.contentFolder, content);
    EXPECT_EQ(parsed.options.avatarSources, content);
    EXPECT_EQ(parsed.options.seed, 4294967295u);
    EXPECT_FALSE(parsed.options.lively);
    EXPECT_TRUE(Parsed({}).options.lively);
}

TEST(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not XML <";
    const std::string longValue(300, '9');
    const std::vector<std::vector<std::string>> strays{
        {"--colour"},
        {"--colour\x1b[31m"},
        {"stray\nword", "\u202Eword"},
        {"--empty", "x"},
    };
    const std::vector<std::vector<std::string>> options{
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
    };
    for (const auto& arguments : strays) {
        SCOPED_TRACE(arguments.front());
        const Parsed parsed(arguments);
        expectOneSafeLine(parsed.status, parsed.errors.str(), "vesko-devserver: ");
    }
    for (const auto& arguments : options) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        const Parsed parsed(arguments);
        expectOneSafeLine(parsed.status, parsed.errors.str(), fmt::format("vesko-devserver: {}: ", arguments.front()));
    }
}

} // namespace
} // namespace vesko::devserver
