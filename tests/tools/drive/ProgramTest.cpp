#include "drive/Program.h"
#include "support/BadOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vesko::drive {
namespace {

using namespace std::string_literals;

struct Ran {
    explicit Ran(std::vector<std::string> arguments) {
        std::vector<const char*> argv{"vesko-drive", "--data-dir", folder.path().c_str()};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        std::istringstream input;
        status = runProgram(static_cast<int>(argv.size()), argv.data(), input, output, errors);
    }

    const TempFolder folder;
    std::ostringstream output;
    std::ostringstream errors;
    int status;
};

TEST(Program, ShowsAPieceOfArtThatIsThereAndRefusesAnyOtherAsABadOption) {
    for (const char* path : {"BtnAnim0", "EmbeddedAsset/BtnAnim0"}) {
        const Ran shown({"--show", path});
        EXPECT_EQ(shown.status, EXIT_SUCCESS) << shown.errors.str();
    }
    for (const std::string& path : {""s, "BtnAnim"s, "nosuch/BtnAnim0"s, "BtnAnim0/"s, "../BtnAnim0"s, "a\x1b[2Jb"s,
                                    "\u202E0minAntB"s, std::string(300, 'a')}) {
        SCOPED_TRACE(path);
        const Ran refused({"--show", path});
        expectOneSafeLine(refused.status, refused.errors.str(), "vesko-drive: --show: ");
    }
}

} // namespace
} // namespace vesko::drive
