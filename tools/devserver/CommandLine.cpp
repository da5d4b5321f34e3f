/*
 * Turns the command line into `Options` and keeps what it echoes from it harmless to a terminal.
 * Every option that takes a value goes through `addChecked`, whose check stores the value and
 * gives a reason when it refuses it; the reason becomes a CLI11 error that `readCommandLine`
 * prints as one line. Typed text reaches that line through `shown` or `printable`, which both rest
 * on `printableStart`. After an error the options may be half filled, so the caller has to heed
 * the returned status.
 */
#include "devserver/CommandLine.h"

#include "devserver/Element.h"
#include "devserver/Ports.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace vesko::devserver {
namespace {

constexpr int BAD_OPTION_STATUS = 2;
// In characters, not bytes; the "..." of a cut comes on top.
constexpr std::size_t LONGEST_QUOTE = 40;
constexpr int LAST_PORT = 65535;

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

/// The control characters, C1 ones included, line and paragraph separators, and the marks of direction.
bool isHidden(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// The size of the UTF-8 character at the front of `text`, and the character; none when no valid one starts there.
std::optional<std::pair<std::size_t, char32_t>> firstCharacter(std::string_view text) {
    // The lowest character that needs each size, to refuse longer spellings than necessary. The
    // bytes C0 AF decode to 0x2F, which is below the 0x80 for two bytes, so they are invalid.
    constexpr char32_t FIRST_OF_SIZE[] = {0, 0, 0x80, 0x800, 0x10000};
    // The text must not be empty. The cast matters where `char` is signed, as bytes from 0x80 up
    // would be negative there.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return std::pair(std::size_t{1}, char32_t{lead});
    // The number of leading one bits is the size. One such bit marks a byte from the middle of a
    // character, and more than four are not UTF-8.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || text.size() < size)
        return std::nullopt;
    // Keeps the lead byte's payload bits; each following byte adds six. For E2 82 AC the mask is
    // 0x0F, and the value grows from 2 over 0x82 to 0x20AC.
    char32_t c = lead & (0x7F >> size);
    for (const char next : text.substr(1, size - 1)) {
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    // Surrogates and values past the end of Unicode are no characters, however well their bytes
    // are formed.
    if (c < FIRST_OF_SIZE[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair(size, c);
}

/// At most `most` characters of `text`, printable; `cut` tells whether more followed.
std::string printableStart(std::string_view text, std::size_t most, bool& cut) {
    std::string printed;
    std::size_t count = 0;
    for (; !text.empty() && count < most; ++count) {
        const auto character = firstCharacter(text);
        // An invalid byte counts as one character and is skipped alone, so a valid character right
        // after it is still recognised.
        const std::size_t size = character ? character->first : 1;
        if (!character)
            printed += REPLACEMENT;
        else if (isHidden(character->second))
            printed += '?';
        else
            printed += text.substr(0, size);
        text.remove_prefix(size);
    }
    // With a limit of 40, a text of 40 characters is not cut and one of 41 is.
    cut = !text.empty();
    return printed;
}

/// The length of a leading "scheme://", with a scheme as addresses write one; 0 without one.
std::size_t schemeLength(std::string_view value) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::size_t end = value.find("://");
    // A found "://" means that the text is not empty, so `front()` may be read. If it stands at
    // the very start, `front()` is the colon and the result is 0.
    if (end == value.npos || !isLetter(value.front()) || !std::ranges::all_of(value.substr(0, end), isSchemeCharacter))
        return 0;
    return end + 3;
}

/// Digits alone, no sign or space, that make a number from `lowest` to `highest`.
std::optional<unsigned> readNumber(std::string_view text, unsigned lowest, unsigned highest) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    // `from_chars` stops at the first character that is no digit and reports a number too large
    // for `unsigned`, so both its results are tested. Leading zeros are accepted: "0080" gives 80.
    if (!digits || error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

/// `check` gives the empty text for a value that it takes, and otherwise why not.
template <class Value>
void addChecked(CLI::App& program, std::string option, Value& value, std::string help,
                std::function<std::string(const std::string&, Value&)> check, std::string valueName) {
    // `option` and `valueName` are copied here before the call below moves them away. `value` is
    // held by reference and must live until parsing is over.
    const auto read = [option, valueName, &value, check = std::move(check)](const std::string& text) {
        // The value was left out, and the next option taken for it.
        const std::string reason =
            text.starts_with("--") ? fmt::format("is an option, not a {}", valueName) : check(text, value);
        if (!reason.empty())
            throw CLI::ValidationError(option, fmt::format("{} {}", shown(text), reason));
    };
    // Registered as plain text, so that converting it, and the wording of a refusal, stay with
    // `check`.
    program.add_option_function<std::string>(std::move(option), read, std::move(help))
        ->option_text(std::move(valueName));
}

std::string readHost(const std::string& text, std::string& host) {
    host = text;
    return Ports::isLoopback(text) ? "" : "is not a loopback address (127.x.y.z)";
}

// A refused text, such as "0" or "65536", leaves the port at 0.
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
    // Opening alone would not do, since some platforms let a folder be opened as a stream. The
    // overload with an error code gives false where the other would throw.
    if (!std::filesystem::is_regular_file(file, error) || !stream)
        return "is not a file that can be read";
    std::ostringstream xml;
    xml << stream.rdbuf();
    // Parsed just to refuse a broken file early; the options keep the path, not the content.
    return Element::parse(xml.str()) ? "" : "is not XML";
}

std::string readFolder(const std::string& text, std::filesystem::path& folder) {
    folder = text;
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? "" : "is not a folder";
}

/// What CLI11 tells of an error may hold what was typed.
std::string errorLine(const CLI::ParseError& error, const std::vector<std::string>& unexpected) {
    // Arguments left over are quoted one by one from the list, so each goes through `shown` and
    // loses its password. Other messages are only made printable.
    if (!dynamic_cast<const CLI::ExtrasError*>(&error))
        return printable(error.what());
    std::vector<std::string> quotes(unexpected.size());
    std::ranges::transform(unexpected, quotes.begin(), shown);
    return fmt::format("{} not expected: {}", quotes.size() > 1 ? "these arguments were" : "this argument was",
                       fmt::join(quotes, " "));
}

} // namespace

std::string printable(std::string_view text) {
    bool cut = false;
    // A text never has more characters than bytes, so its size as the limit cuts nothing off.
    return printableStart(text, text.size(), cut);
}

std::string shown(std::string_view value) {
    std::string kept(value);
    if (const std::size_t at = value.rfind('@'); at != value.npos)
        kept = fmt::format("{}...{}", value.substr(0, schemeLength(value)), value.substr(at));
    bool cut = false;
    const std::string start = printableStart(kept, LONGEST_QUOTE, cut);
    return fmt::format("'{}{}'", start, cut ? "..." : "");
}

std::optional<int> readCommandLine(int argc, const char* const* argv, Options& options, std::ostream& output,
                                   std::ostream& errors) {
    CLI::App program("A stand-in for the login, game and content servers: loopback only, and in memory.",
                     "vesko-devserver");
    bool empty = false;
    // The type is spelled out because it cannot be deduced from a plain function passed as a
    // `std::function`. The help text quotes the default, so it is composed before parsing
    // overwrites the field.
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
        // The flag says the opposite of the field, and it is applied only when the whole line was
        // accepted.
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
