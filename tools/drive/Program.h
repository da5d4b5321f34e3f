#pragma once

#include <iosfwd>

namespace vesko::drive {

/// All of `vesko-drive`: reads its options, then runs the client, or shows one piece of art, by the lines of `input`.
/// Gives the exit status.
int runProgram(int argc, const char* const* argv, std::istream& input, std::ostream& output, std::ostream& errors);

} // namespace vesko::drive
