#include "ghosts/Program.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vesko::halloween {
namespace {

TEST(Program, AWindowThatCannotOpenIsToldOfInTheHostsOwnName) {
    const TempFolder folder;
    const char* const argv[] = {"vesko-ghosts", "--data-dir", folder.path().c_str()};
    std::ostringstream output, errors;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    const int status = runGhostHost(std::size(argv), argv, output, errors);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(errors.str(), testing::MatchesRegex("vesko-ghosts: [^\n]*display[^\n]*\n"));
}

} // namespace
} // namespace vesko::halloween
