#pragma once

#include <iosfwd>

namespace vesko::halloween {

/// All of `vesko-ghosts`: reads its options, then plays the ghost game in a window until it ends. Gives the exit
/// status; a failure gets one line on `errors` that begins with the program's name.
int runGhostHost(int argc, const char* const* argv, std::ostream& output, std::ostream& errors);

} // namespace vesko::halloween
