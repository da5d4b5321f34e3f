#include "app/CommandLine.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vesko {
namespace {

using namespace std::string_literals;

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

TEST(CommandLine, HostsAreNamesOrAddressesWithoutAPortAndServersAreReachedByThem) {
    for (const char* host : {"localhost", "127.0.21.1", "login-1.example.org", "::1", "fe80::1", "A9.EXAMPLE"}) {
        const Parsed parsed({"--login-host", host});
        EXPECT_EQ(parsed.status, std::nullopt) << host << ": " << parsed.errors.str();
    }
    const std::string longest = "http://a.example/" + std::string(OptionParser::LONGEST_ADDRESS - 17, 'p');
    for (const std::string& url : {"http://[::1]:8090"s, "https://login-1.example.org/r"s, "http://127.0.0.1/"s,
                                   "http://a.example:65535/a@b"s, longest}) {
        const Parsed parsed({"--content-url", url.c_str(), "--preview-url", url.c_str(), "--web-url", url.c_str()});
        EXPECT_EQ(parsed.status, std::nullopt) << url << ": " << parsed.errors.str();
    }
}

TEST(CommandLine, AnAddressWithAPasswordIsRefusedWithoutWritingThePasswordBack) {
    for (const char* url :
         {"http://kid:s3cret@c.example/", "https://s3cret@c.example:8443/a", "http://a:s3cret@b@c.example",
          "http://kid@s3cret@c.example", "https://kid:s3cret#x@c.example"}) {
        const Parsed parsed({"--content-url", url});
        EXPECT_EQ(parsed.status, OptionParser::BAD_OPTION_STATUS) << url;
        EXPECT_THAT(parsed.errors.str(), testing::HasSubstr("--content-url")) << url;
        EXPECT_THAT(parsed.errors.str(), testing::HasSubstr("c.example")) << url;
        EXPECT_THAT(parsed.errors.str(), testing::Not(testing::HasSubstr("s3cret"))) << url;
    }
}

TEST(CommandLine, AValueIsShownByItsFirstCharactersWithoutWhatComesBeforeTheLastAt) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://c.example/a", "'https://c.example/a'"},
        {"http://kid:s3cret@c.example", "'http://...@c.example'"},
        {"http://kid@s3cret@c.example/a@b", "'http://...@b'"},
        {"kid:s3cret@login.example", "'...@login.example'"},
        {"@login.example", "'...@login.example'"},
        {"kid:s3cret//x@c.example", "'...@c.example'"},
        {"a@b://c@d", "'...@d'"},
        {"git+ssh://kid@c.example", "'git+ssh://...@c.example'"},
        {"h\u00E9llo-w\u00F6rld \u4E16\u754C", "'h\u00E9llo-w\u00F6rld \u4E16\u754C'"},
        {"a\x1b[2J\u202Eb\nc", "'a?[2J?b?c'"},
        {"a\xC3(\xF0\x9F\x98", "'a\uFFFD(\uFFFD\uFFFD\uFFFD'"},
        {std::string(40, 'x'), fmt::format("'{}'", std::string(40, 'x'))},
        {std::string(41, 'x'), fmt::format("'{}...'", std::string(40, 'x'))},
        {"\u00E9" + std::string(39, 'x') + "\u00E9", fmt::format("'\u00E9{}...'", std::string(39, 'x'))},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(OptionParser::shown(value), shown) << value;
}

TEST(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not a folder";
    const std::string belowFile = file + "/below";
    const std::string longHost(100'000, 'a');
    std::string longLabel(64, 'a');
    longLabel += ".example";
    const std::string longUrl = "http://" + std::string(300, 'a');
    const std::string longPath = "http://a.example/" + std::string(300, 'p') + "\x1b[2J";
    const std::string tooLong = "http://a.example/" + std::string(OptionParser::LONGEST_ADDRESS - 16, 'p');
    std::string longSize(300, '1');
    longSize += "x768";
    const CommandLines strays{
        {"--colour"},
        {"--colour\x1b[31m", "\x1b]0;title\x07"},
        {"stray\nword"},
        {longUrl},
        {"--colour\u202Edlrow"},
        {"\u2066stray\u2069", "\u200Fword"},
        {"http://kid:s3cret@c.example"},
        {"--contnt-url", "https://kid:s3cret@c.example"},
        {"--data-dir", "new", "--bogus"},
    };
    const CommandLines options{
        {"--window"},
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600.5"},
        {"--window", "1e3x768"},
        {"--window", " 1024x768"},
        {"--window", "1024x768 "},
        {"--window", "+1024x768"},
        {"--window", "0x400x300"},
        {"--window", "1024x768\x1b[2J"},
        {"--window", "1024\nx768"},
        {"--window", longSize},
        {"--content-url", "ftp://c.example"},
        {"--content-url", "http://a b"},
        {"--content-url", longUrl},
        {"--content-url", "http://c.example?v=1"},
        {"--content-url", "http://c.example#top"},
        {"--content-url", "http://c.example:99999"},
        {"--content-url", "http://c.example:0"},
        {"--content-url", "http://c.example:/"},
        {"--content-url", "http://user:pass@c.example/"},
        {"--content-url", "https://user@c.example"},
        {"--content-url", "http://@c.example"},
        {"--content-url", tooLong},
        {"--content-url", "http://c.example/a b"},
        {"--content-url", "http://c.example/\u202Egnp.x"},
        {"--preview-url", "http://p.example\x1b[2J"},
        {"--preview-url", "http://[::1"},
        {"--web-url", "http://w.example/\n--evil"},
        {"--web-url", longPath},
        {"--web-url", "http://w\xC2\x9B"
                      "31m.example"},
        {"--web-url", "http://w.example\u2028x"},
        {"--preview-url", "http://user:pass@p.example"},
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
        {"--login-host", longLabel},
        {"--login-host", longHost},
        {"--login-host", "a\u202Eelpmaxe.b"},
        {"--login-host", "a\u061C.example"},
        {"--data-dir", ""},
        {"--data-dir", file},
        {"--data-dir", "/proc/1"},
        {"--data-dir", belowFile},
        {"--data-dir", "/proc/1/\u202Ex"},
        {"--data-dir", "--window", "100x100"},
        {"--data-dir", "new/" + std::string(300, 'x')},
        {"--window", "1x1", "--data-dir", "new"},
        {"--content-url", "https://bob:s3cret#x@content.example.org"},
        {"--content-url", "http://kid@s3cret@c.example"},
        {"--preview-url", "kid:s3cret@p.example"},
        {"--web-url", "http://kid:s3cret@w.example/?a=b"},
        {"--login-host", "mia:s3cret@login1.example.org"},
        {"--login-host", "--window", "100x100"},
    };
    expectEachRefused("vesko", strays, options, [](int argc, const char* const* argv, std::ostream& errors) {
        std::ostringstream output;
        return CommandLine("vesko", "The client.").parse(argc, argv, output, errors);
    });
}

} // namespace
} // namespace vesko
