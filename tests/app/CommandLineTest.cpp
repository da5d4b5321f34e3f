#include "app/CommandLine.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vesko {
namespace {

struct Parsed {
    explicit Parsed(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "vesko");
        status = commandLine.parse(static_cast<int>(arguments.size()), arguments.data(), output, errors);
    }

    CommandLine commandLine{"vesko", "The client."};
    std::ostringstream output;
    std::ostringstream errors;
    std::optional<int> status;
};

TEST(CommandLine, ReadsEveryOption) {
    const TempFolder folder;
    const std::string data = (folder.path() / "new" / "data").string();
    const Parsed parsed({"--login-host", "a.example", "--login-host", "b.example", "--content-url",
                         "https://c.example/", "--preview-url", "http://p.example:81", "--web-url",
                         "http://w.example/site", "--data-dir", data.c_str(), "--window", "1280x800"});

    ASSERT_EQ(parsed.status, std::nullopt) << parsed.errors.str();
    const Options& options = parsed.commandLine.options();
    EXPECT_THAT(options.loginHosts, testing::ElementsAre("a.example", "b.example"));
    EXPECT_EQ(options.contentUrl, "https://c.example");
    EXPECT_EQ(options.previewUrl, "http://p.example:81");
    EXPECT_EQ(options.webUrl, "http://w.example/site");
    EXPECT_EQ(options.dataDir, data);
    EXPECT_TRUE(std::filesystem::is_empty(data)) << "the folder is made, and nothing is left in it";
    EXPECT_EQ(std::pair(options.windowWidth, options.windowHeight), std::pair(1280, 800));
}

TEST(CommandLine, HelpAndVersionEndTheProgramWell) {
    for (const auto& [option, part] : {std::pair{"--help", "--content-url URL"}, {"--version", "vesko v"}}) {
        const Parsed parsed({option});
        EXPECT_EQ(parsed.status, 0);
        EXPECT_THAT(parsed.output.str(), testing::HasSubstr(part));
    }
}

TEST(CommandLine, HostsAreNamesOrAddressesWithoutAPort) {
    for (const char* host : {"localhost", "127.0.21.1", "login-1.example.org", "::1", "fe80::1", "A9.EXAMPLE"}) {
        const Parsed parsed({"--login-host", host});
        EXPECT_EQ(parsed.status, std::nullopt) << host << ": " << parsed.errors.str();
    }
}

TEST(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not a folder";
    const std::string belowFile = file + "/below";
    const std::string longHost(100'000, 'a');
    std::string longLabel(64, 'a');
    longLabel += ".example";
    const std::vector<std::vector<const char*>> cases{
        {"--colour"},
        {"--window"},
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600.5"},
        {"--content-url", "ftp://c.example"},
        {"--login-host", ""},
        {"--login-host", "a", "--login-host", "b", "--login-host", "c"},
        {"--login-host", "a.example\n--evil"},
        {"--login-host", "a\x7F"},
        {"--login-host", "a.example:9001"},
        {"--login-host", "[::1]"},
        {"--login-host", "a b"},
        {"--login-host", "a..example"},
        {"--login-host", "-a.example"},
        {"--login-host", "http://a.example"},
        {"--login-host", longLabel.c_str()},
        {"--login-host", longHost.c_str()},
        {"--data-dir", ""},
        {"--data-dir", file.c_str()},
        {"--data-dir", "/proc/1"},
        {"--data-dir", belowFile.c_str()},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed(arguments);
        EXPECT_EQ(parsed.status, 2) << arguments.back();
        EXPECT_THAT(parsed.errors.str(), testing::MatchesRegex("vesko: [^\n]*--[^\n]*\n"));
    }
}

} // namespace
} // namespace vesko
