#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// Command lines, each without the program's name.
using CommandLines = std::vector<std::vector<std::string>>;
/// Reads a command line whose first argument is the program's name, and gives the status when the program is to end.
using ReadCommandLine = std::function<std::optional<int>(int argc, const char* const* argv, std::ostream& errors)>;

/// What a password is in the tables of bad options.
inline constexpr std::string_view PASSWORD = "s3cret";

/// Expects what each of our programs gives a bad option: status 2, one short line that holds no character that could
/// move the cursor, end the line, start an escape sequence or turn the text around, nor the `PASSWORD`, and that quotes
/// what was given as `OptionParser::shown` does; and nothing left on disk. The line of each of `strays`, arguments that
/// are no option, begins with "PROGRAM: "; that of each of `options`, which begin with the option that is bad, with
/// "PROGRAM: OPTION: ".
void expectEachRefused(std::string_view program, const CommandLines& strays, const CommandLines& options,
                       const ReadCommandLine& read);

} // namespace vesko
