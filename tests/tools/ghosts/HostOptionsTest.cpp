#include "ghosts/HostOptions.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vesko::halloween {
namespace {

struct Parsed {
    explicit Parsed(std::vector<std::string> arguments) {
        std::vector<const char*> argv{"vesko-ghosts"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        status = readOptions(static_cast<int>(argv.size()), argv.data(), options, output, errors);
    }

    HostOptions options;
    std::ostringstream output;
    std::ostringstream errors;
    std::optional<int> status;
};

TEST(HostOptions, ReadsEveryOption) {
    const TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const Parsed parsed({"--content-url", "http://127.0.65.1:8165/", "--data-dir", data});

    ASSERT_EQ(parsed.status, std::nullopt) << parsed.errors.str();
    EXPECT_EQ(parsed.options.contentUrl, "http://127.0.65.1:8165");
    EXPECT_EQ(parsed.options.dataDir, data);
    EXPECT_EQ(Parsed({}).options.contentUrl, "http://127.0.0.1:8090");
}

TEST(HostOptions, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not a folder";
    const std::vector<std::vector<std::string>> strays{
        {"--colour"},
        {"--colour\x1b[31m", "\u2066x"},
        {"--version"},
    };
    const std::vector<std::vector<std::string>> options{
        {"--content-url"},
        {"--content-url", "ftp://c.example"},
        {"--content-url", "http://c.example?v=1"},
        {"--content-url", "http://c.example/#top"},
        {"--content-url", "http://a b"},
        {"--content-url", "http://c.example/a b"},
        {"--content-url", "http://user:pass@c.example"},
        {"--content-url", "http://c.example:0"},
        {"--content-url", "http://c.example\x1b[2J"},
        {"--content-url", "http://c.example/" + std::string(3000, 'p')},
        {"--data-dir", ""},
        {"--data-dir", "/proc/1"},
        {"--data-dir", file},
        {"--data-dir", "/proc/1/\u202Ex"},
    };
    for (const auto& arguments : strays) {
        SCOPED_TRACE(arguments.front());
        const Parsed parsed(arguments);
        expectOneSafeLine(parsed.status, parsed.errors.str(), "vesko-ghosts: ");
    }
    for (const auto& arguments : options) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        const Parsed parsed(arguments);
        expectOneSafeLine(parsed.status, parsed.errors.str(), fmt::format("vesko-ghosts: {}: ", arguments.front()));
    }
}

} // namespace
} // namespace vesko::halloween
