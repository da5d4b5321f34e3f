#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace vesko::halloween {

/// The name that begins each line the host writes of a fault.
inline constexpr std::string_view HOST_PROGRAM = "vesko-ghosts";

/// What the ghost host's command line can set.
struct HostOptions {
    /// Without a closing slash.
    std::string contentUrl = "http://127.0.0.1:8090";
    /// Empty means the XDG folders.
    std::string dataDir;
};

/// Gives an exit status when the host should end instead of play: after `--help` or a bad option.
std::optional<int> readOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& output,
                               std::ostream& errors);

} // namespace vesko::halloween
