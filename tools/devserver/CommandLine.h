#pragma once

#include "devserver/Options.h"

#include <iosfwd>
#include <optional>

namespace vesko::devserver {

/// Reads the stand-in's options into `options`. Gives an exit status when it should end instead of serve: after
/// `--help`, or after a bad option, which gets status 2 and one line that names it, with what was given shown in
/// printable ASCII.
std::optional<int> readCommandLine(int argc, const char* const* argv, Options& options, std::ostream& output,
                                   std::ostream& errors);

/// Each byte outside printable ASCII as "?", so that no text of a user's moves the cursor or starts an escape.
std::string printable(std::string_view text);

} // namespace vesko::devserver
