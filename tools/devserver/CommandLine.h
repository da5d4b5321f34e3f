#pragma once

#include "devserver/Options.h"

#include <iosfwd>
#include <optional>

namespace vesko::devserver {

/// Reads the stand-in's options into `options`. Gives an exit status when it should end instead of serve: after
/// `--help`, or after a bad option, which gets status 2 and one line that names it, with what was given quoted.
std::optional<int> readCommandLine(int argc, const char* const* argv, Options& options, std::ostream& output,
                                   std::ostream& errors);

/// Each character that could move the cursor, end the line, start an escape sequence or turn the text around as "?",
/// and each byte that is no part of a UTF-8 character as U+FFFD.
std::string printable(std::string_view text);

/// Enough of a value to recognise it, quoted, as the client's programs quote one: its first 40 characters, printable,
/// and with what lies between a leading "scheme://" (or the start) and the last "@" left out, as "...", so that no
/// password is written back.
std::string shown(std::string_view value);

} // namespace vesko::devserver
