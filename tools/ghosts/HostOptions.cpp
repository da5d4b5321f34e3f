/*
 * Declares the host's options and lets the parser fill them in.
 */
#include "ghosts/HostOptions.h"

#include "platform/options/OptionParser.h"

#include <fmt/core.h>

namespace vesko::halloween {

// `options` has to come in with its defaults: the content address it holds is quoted in the help
// text before anything is parsed. No value means that the host should go on and play.
std::optional<int> readOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& output,
                               std::ostream& errors) {
    OptionParser parser(std::string(HOST_PROGRAM), "Runs the ghost game in a window, and says how it ended.");
    parser.addAddress("--content-url",
                      fmt::format("The site that serves the level file; {} by default", options.contentUrl),
                      options.contentUrl);
    parser.addFolder("--data-dir", "DIR", "Where the sound setting is kept; the XDG folders by default",
                     options.dataDir);
    return parser.parse(argc, argv, output, errors);
}

} // namespace vesko::halloween
