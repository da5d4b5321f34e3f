#include "ghosts/HostOptions.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vesko::halloween {
namespace {

TEST(HostOptions, ReadsEveryOption) {
    const TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const char* const argv[] = {"vesko-ghosts", "--content-url", "http://127.0.65.1:8165/", "--data-dir", data.c_str()};
    HostOptions options, defaults;
    std::ostringstream output, errors;

    ASSERT_EQ(readOptions(std::size(argv), argv, options, output, errors), std::nullopt) << errors.str();
    EXPECT_EQ(options.contentUrl, "http://127.0.65.1:8165");
    EXPECT_EQ(options.dataDir, data);
    ASSERT_EQ(readOptions(1, argv, defaults, output, errors), std::nullopt);
    EXPECT_EQ(defaults.contentUrl, "http://127.0.0.1:8090");
}

TEST(HostOptions, ABadOptionGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    const std::string file = (folder.path() / "file").string();
    std::ofstream(file) << "not a folder";
    const CommandLines strays{
        {"--colour"},
        {"--colour\x1b[31m", "\u2066x"},
        {"--version"},
        {"--data-dir", "new", "--bogus"},
    };
    const CommandLines options{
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
        {"--data-dir", "--content-url", "http://c.example"},
        {"--content-url", "https://bob:s3cret#x@c.example"},
        {"--content-url", "--data-dir", "data"},
    };
    expectEachRefused("vesko-ghosts", strays, options, [](int argc, const char* const* argv, std::ostream& errors) {
        HostOptions options;
        std::ostringstream output;
        return readOptions(argc, argv, options, output, errors);
    });
}

} // namespace
} // namespace vesko::halloween
