#include "app/CommandLine.h"

#include <gmock/gmock.h>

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
    const Parsed parsed({"--login-host", "a.example", "--login-host", "b.example", "--content-url",
                         "https://c.example/", "--preview-url", "http://p.example:81", "--web-url",
                         "http://w.example/site", "--data-dir", "data", "--window", "1280x800"});

    ASSERT_EQ(parsed.status, std::nullopt) << parsed.errors.str();
    const Options& options = parsed.commandLine.options();
    EXPECT_THAT(options.loginHosts, testing::ElementsAre("a.example", "b.example"));
    EXPECT_EQ(options.contentUrl, "https://c.example");
    EXPECT_EQ(options.previewUrl, "http://p.example:81");
    EXPECT_EQ(options.webUrl, "http://w.example/site");
    EXPECT_EQ(options.dataDir, "data");
    EXPECT_EQ(std::pair(options.windowWidth, options.windowHeight), std::pair(1280, 800));
}

TEST(CommandLine, HelpAndVersionEndTheProgramWell) {
    for (const auto& [option, part] : {std::pair{"--help", "--content-url URL"}, {"--version", "vesko v"}}) {
        const Parsed parsed({option});
        EXPECT_EQ(parsed.status, 0);
        EXPECT_THAT(parsed.output.str(), testing::HasSubstr(part));
    }
}

TEST(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<const char*>> cases{
        {"--colour"},
        {"--window"},
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600.5"},
        {"--content-url", "ftp://c.example"},
        {"--login-host", ""},
        {"--login-host", "a", "--login-host", "b", "--login-host", "c"},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed(arguments);
        EXPECT_EQ(parsed.status, 2) << arguments.back();
        EXPECT_THAT(parsed.errors.str(), testing::MatchesRegex("vesko: [^\n]*--[^\n]*\n"));
    }
}

} // namespace
} // namespace vesko
