#include "devserver/CommandLine.h"

#include "devserver/Element.h"
#include "devserver/Ports.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace vesko::devserver {
namespace {

constexpr int BAD_OPTION_STATUS = 2;
constexpr std::size_t LONGEST_QUOTE = 40;
constexpr int LAST_PORT = 65535;

std::string shown(std::string_view value) {
    return fmt::format("'{}{}'", printable(value.substr(0, LONGEST_QUOTE)), value.size() > LONGEST_QUOTE ? "..." : "");
}

/// Digits alone, no sign or space, that make a number from `lowest` to `highest`.
std::optional<unsigned> readNumber(std::string_view text, unsigned lowest, unsigned highest) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!digits || error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

/// `check` gives the empty text for a value that it takes, and otherwise why not.
template <class Value>
void addChecked(CLI::App& program, std::string option, Value& value, std::string help,
                std::function<std::string(const std::string&, Value&)> check, std::string valueName) {
    const auto read = [option, &value, check = std::move(check)](const std::string& text) {
        if (const std::string reason = check(text, value); !reason.empty())
            throw CLI::ValidationError(option, fmt::format("{} {}", shown(text), reason));
    };
    program.add_option_function<std::string>(std::move(option), read, std::move(help))
        ->option_text(std::move(valueName));
}

std::string readHost(const std::string& text, std::string& host) {
    host = text;
    return Ports::isLoopback(text) ? "" : "is not a loopback address (127.x.y.z)";
}

std::string readPort(const std::string& text, int& port) {
    const auto number = readNumber(text, 1, LAST_PORT);
    port = static_cast<int>(number.value_or(0));
    return number ? "" : fmt::format("is not a port from 1 to {}", LAST_PORT);
}

std::string readSeed(const std::string& text, unsigned& seed) {
    const auto number = readNumber(text, 0, std::numeric_limits<unsigned>::max());
    seed = number.value_or(0);
    return number ? "" : "is not a whole number from 0 to 4294967295";
}

std::string readWorld(const std::string& text, std::filesystem::path& file) {
    file = text;
    std::error_code error;
    std::ifstream stream(file);
    if (!std::filesystem::is_regular_file(file, error) || !stream)
        return "is not a file that can be read";
    std::ostringstream xml;
    xml << stream.rdbuf();
    return Element::parse(xml.str()) ? "" : "is not XML";
}

std::string readFolder(const std::string& text, std::filesystem::path& folder) {
    folder = text;
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? "" : "is not a folder";
}

/// What CLI11 tells of an error may hold what was typed.
std::string errorLine(const CLI::ParseError& error, const std::vector<std::string>& unexpected) {
    if (!dynamic_cast<const CLI::ExtrasError*>(&error))
        return printable(error.what());
    std::vector<std::string> quoted(unexpected.size());
    std::ranges::transform(unexpected, quoted.begin(), shown);
    return fmt::format("{} not expected: {}", quoted.size() > 1 ? "these arguments were" : "this argument was",
                       fmt::join(quoted, " "));
}

} // namespace

std::string printable(std::string_view text) {
    std::string shown(text);
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

std::optional<int> readCommandLine(int argc, const char* const* argv, Options& options, std::ostream& output,
                                   std::ostream& errors) {
    CLI::App program("A stand-in for the login, game and content servers: loopback only, and in memory.",
                     "vesko-devserver");
    bool empty = false;
    addChecked<std::string>(program, "--host", options.host,
                            fmt::format("The loopback address to listen on; {} by default", options.host), readHost,
                            "ADDRESS");
    addChecked<int>(program, "--web-port", options.webPort,
                    fmt::format("The content server's port; {} by default", options.webPort), readPort, "PORT");
    addChecked<std::filesystem::path>(program, "--data", options.dataFile, "The file of accounts, items and rooms",
                                      readWorld, "FILE");
    addChecked<std::filesystem::path>(program, "--content", options.contentFolder,
                                      "The folder that the content server serves", readFolder, "DIR");
    addChecked<std::filesystem::path>(program, "--avatars", options.avatarSources,
                                      "The avatar sources that players' pictures are drawn from", readFolder, "DIR");
    addChecked<unsigned>(program, "--seed", options.seed, "Makes the scripted players repeat themselves", readSeed,
                         "N");
    program.add_flag("--empty", empty, "Leaves out the players who come of their own accord");
    try {
        program.parse(argc, argv);
        options.lively = !empty;
        return std::nullopt;
    } catch (const CLI::Success& answer) {
        return program.exit(answer, output, errors);
    } catch (const CLI::ParseError& error) {
        errors << "vesko-devserver: " << errorLine(error, program.remaining()) << '\n';
        return BAD_OPTION_STATUS;
    }
}

} // namespace vesko::devserver
