#include "drive/Program.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vesko::drive {
namespace {

/// Runs the program on the data folder `data`, with nothing on its input.
int run(std::vector<const char*> argv, const char* data, std::ostream& errors) {
    argv.insert(argv.begin() + 1, {"--data-dir", data});
    std::istringstream input;
    std::ostringstream output;
    return runProgram(static_cast<int>(argv.size()), argv.data(), input, output, errors);
}

TEST(Program, ShowsAPieceOfArtThatIsThereAndRefusesAnyOtherAsABadOption) {
    for (const char* path : {"BtnAnim0", "EmbeddedAsset/BtnAnim0"}) {
        const TempFolder folder;
        std::ostringstream errors;
        EXPECT_EQ(run({"vesko-drive", "--show", path}, folder.path().c_str(), errors), EXIT_SUCCESS) << errors.str();
    }
    const CommandLines paths{
        {"--show", ""},
        {"--show", "BtnAnim"},
        {"--show", "nosuch/BtnAnim0"},
        {"--show", "BtnAnim0/"},
        {"--show", "../BtnAnim0"},
        {"--show", "a\x1b[2Jb"},
        {"--show", "\u202E0minAntB"},
        {"--show", std::string(300, 'a')},
        {"--show", "--window", "100x100"},
    };
    // The data folder lies in the check's own folder, which each refusal must leave empty.
    expectEachRefused("vesko-drive", {}, paths, [](int argc, const char* const* argv, std::ostream& errors) {
        return run({argv, argv + argc}, "data", errors);
    });
}

} // namespace
} // namespace vesko::drive
