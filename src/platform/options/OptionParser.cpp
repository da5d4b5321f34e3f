/*
 * Registers options with CLI11 and turns what comes of parsing them into an exit status or a
 * go-ahead. While parsing, readers store values straight into the caller's variables and answer
 * with a reason when they refuse one; the reason becomes an exception, which parse() catches and
 * writes as one line. Folder options are only noted at that stage, and are made and tried after
 * the whole command line has been accepted. The folders made are remembered, so that a refusal
 * then or later, through refuse(), can take them away.
 */
#include "platform/options/OptionParser.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/io/Folder.h"
#include "platform/net/Address.h"
#include "platform/net/HostName.h"
#include "platform/net/Http.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace vesko {

namespace {

constexpr std::size_t LONGEST_QUOTE = 40;
constexpr std::string_view PROBE = ".vesko-probe";
constexpr int LAST_PORT = 65535;
constexpr const char* NOT_A_FOLDER = "is not a folder that can be written to";

/// The reason for a value that is the next option instead, as when the value was left out.
std::string notAValue(std::string_view valueName) {
    return fmt::format("is an option, not a {}", valueName);
}

/// The control characters, which could move the cursor, end the line or start an escape sequence, and the marks that
/// embed, override or isolate a direction, which could show what follows them the wrong way round.
bool isHidden(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::u32string printable(std::u32string text) {
    // Characters are replaced one for one, so the length that shown() has cut the text to stays
    // the same.
    std::ranges::replace_if(text, isHidden, U'?');
    return text;
}

std::string checkHost(const std::string& host) {
    return isHostName(host) ? "" : "is not a host name";
}

/// Makes each folder of `path` that is not there, and adds it to `made`. False when one cannot be made.
bool makeFolder(const std::filesystem::path& path, std::vector<std::filesystem::path>& made) {
    std::error_code error;
    std::filesystem::path folder;
    // The path is walked from its root: for /a/b/c, `folder` is in turn /, /a, /a/b and /a/b/c.
    // Doing it part by part, instead of with create_directories, tells which folders are new.
    for (const auto& part : std::filesystem::absolute(path, error)) {
        folder /= part;
        if (std::filesystem::exists(std::filesystem::status(folder, error)))
            continue;
        // No folder made and no error means that it has appeared since the check above. It is then
        // not ours to remove, and stays out of `made`.
        if (std::filesystem::create_directory(folder, error))
            made.push_back(folder);
        else if (error)
            return false;
    }
    return !error;
}

/// A file is written into the folder and taken away again.
bool isWritable(const std::filesystem::path& path) {
    const Folder folder(path);
    return folder.write(PROBE, "") && folder.remove(PROBE);
}

/// The length of a leading "scheme://", with a scheme as addresses write one; 0 without one.
std::size_t schemeLength(std::string_view value) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || contains("+-.", {&c, 1});
    };
    const std::size_t end = value.find("://");
    if (end == value.npos || !isLetter(value.front()) || !std::ranges::all_of(value.substr(0, end), isSchemeCharacter))
        return 0;
    return end + 3;
}

/// What lies between "//" and the path, the query or the fragment.
std::string_view authorityOf(std::string_view address) {
    const std::size_t slashes = address.find("//");
    const std::string_view rest = slashes == address.npos ? "" : address.substr(slashes + 2);
    return rest.substr(0, rest.find_first_of("/?#"));
}

/// The digits after the host, if a colon follows it.
std::optional<std::string_view> portOf(std::string_view authority) {
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    // A colon before the closing bracket belongs to an IPv6 address: "[::1]" has no port, while
    // "[::1]:80" has "80". A colon with nothing after it gives empty digits, not nullopt, so that
    // isPort() refuses it.
    if (colon == authority.npos || (bracket != authority.npos && colon < bracket))
        return std::nullopt;
    return authority.substr(colon + 1);
}

bool isPort(std::string_view digits) {
    constexpr std::size_t LONGEST = 5;
    // The length is limited before the conversion, so 99999 is the largest number that toInt is
    // given.
    if (digits.empty() || digits.size() > LONGEST || digits.find_first_not_of("0123456789") != digits.npos)
        return false;
    const int port = toInt(digits);
    return port >= 1 && port <= LAST_PORT;
}

/// A user name or password would go out unencrypted with every download. A base is written as it goes out, in
/// printable ASCII; only what is added to it is encoded.
std::string checkBaseAddress(const std::string& text) {
    const Address address(text);
    const auto isWritten = [](unsigned char c) { return c > ' ' && c < 0x7F; };
    if (!address.valid() || !std::ranges::all_of(text, isWritten))
        return "is not an http or https address";
    if (text.find_first_of("?#") != text.npos)
        return "has a query or a fragment";
    const std::string_view authority = authorityOf(text);
    if (authority.find('@') != authority.npos)
        return "holds a user name or a password";
    if (const auto port = portOf(authority); port && !isPort(*port))
        return fmt::format("has a port outside 1 to {}", LAST_PORT);
    return Http::canFetch(address) ? "" : "is not an http or https address";
}

/// What CLI11 tells of an error may hold what was typed; each argument that it did not expect is shown as a value is.
std::string errorLine(const CLI::ParseError& error, const std::vector<std::string>& unexpected) {
    // Other errors keep CLI11's wording, with hidden characters replaced. Unexpected arguments are
    // listed anew, so that each goes through shown() and loses what stands before an "@".
    if (!dynamic_cast<const CLI::ExtrasError*>(&error))
        return utf8::encode(printable(utf8::decode(error.what())));
    std::vector<std::string> shown;
    for (const std::string& argument : unexpected)
        shown.push_back(OptionParser::shown(argument));
    return fmt::format("{} not expected: {}", shown.size() > 1 ? "these arguments were" : "this argument was",
                       join(shown, " "));
}

} // namespace

// Deriving from CLI::App lets the header declare the type without including CLI11.
struct OptionParser::Parser : CLI::App {
    using CLI::App::App;
};

OptionParser::OptionParser(std::string program, std::string description, std::string version)
    : _parser(std::make_unique<Parser>(std::move(description), std::move(program))) {
    if (!version.empty())
        _parser->set_version_flag("--version", std::move(version));
}

// Defined here because unique_ptr needs the complete Parser to delete it.
OptionParser::~OptionParser() = default;

void OptionParser::add(std::string option, std::string valueName, std::string help, Reader read) {
    // The option and value name are copied, since the originals are moved into the registration
    // below.
    const auto readOrRefuse = [option, valueName, read = std::move(read)](const std::string& text) {
        const std::string reason = text.starts_with("--") ? notAValue(valueName) : read(text);
        // CLI11 puts the option's name and a colon before the message, which gives the same form
        // of line as refuse() writes.
        if (!reason.empty())
            throw CLI::ValidationError(option, fmt::format("{} {}", shown(text), reason));
    };
    _parser->add_option_function<std::string>(std::move(option), readOrRefuse, std::move(help))
        ->option_text(std::move(valueName));
}

void OptionParser::addText(std::string option, std::string valueName, std::string help, std::string& value) {
    add(std::move(option), std::move(valueName), std::move(help), [&value](const std::string& text) {
        value = text;
        return std::string();
    });
}

void OptionParser::addPositive(std::string option, std::string help, double& value) {
    add(std::move(option), "N", std::move(help), [&value](const std::string& text) {
        // The variable is written before the test, so it changes even when the value is refused.
        // isfinite keeps out infinity and NaN.
        value = toNumber(text);
        return std::isfinite(value) && value > 0 ? "" : "is not a number above 0";
    });
}

void OptionParser::addHosts(std::string option, std::string help, std::vector<std::string>& hosts, int most) {
    _parser->add_option(std::move(option), hosts, std::move(help))
        ->option_text("HOST")
        ->expected(1, most)
        ->allow_extra_args(false)
        ->check([](const std::string& host) {
            // A check returns its message, and CLI11 adds the option's name and throws; empty text
            // accepts the host.
            const std::string reason = host.starts_with("--") ? notAValue("HOST") : checkHost(host);
            return reason.empty() ? reason : fmt::format("{} {}", shown(host), reason);
        });
}

void OptionParser::addAddress(std::string option, std::string help, std::string& value) {
    add(std::move(option), "URL", std::move(help), [&value](const std::string& text) {
        if (text.size() > LONGEST_ADDRESS)
            return fmt::format("is longer than {} characters", LONGEST_ADDRESS);
        value = text.substr(0, text.find_last_not_of('/') + 1);
        return checkBaseAddress(value);
    });
}

void OptionParser::addFolder(std::string option, std::string valueName, std::string help, std::string& value) {
    add(option, std::move(valueName), std::move(help), [this, option, &value](const std::string& text) {
        value = text;
        // The address of the caller's string is kept, and makeFolders() reads the path through it
        // after parsing.
        _folders.push_back({option, &value});
        return text.empty() ? NOT_A_FOLDER : "";
    });
}

std::optional<int> OptionParser::parse(int argc, const char* const* argv, std::ostream& output, std::ostream& errors) {
    try {
        _parser->parse(argc, argv);
        return makeFolders(errors);
    } catch (const CLI::Success& answer) {
        return _parser->exit(answer, output, errors);
    } catch (const CLI::ParseError& error) {
        errors << _parser->get_name() << ": " << errorLine(error, _parser->remaining()) << '\n';
        return BAD_OPTION_STATUS;
    }
}

int OptionParser::refuse(std::string_view option, std::string_view value, std::string_view reason,
                         std::ostream& errors) {
    removeMadeFolders();
    errors << fmt::format("{}: {}: {} {}\n", _parser->get_name(), option, shown(value), reason);
    return BAD_OPTION_STATUS;
}

std::optional<int> OptionParser::makeFolders(std::ostream& errors) {
    for (const auto& [option, value] : _folders) {
        // makeFolder adds to `_made` as it goes, so when it fails halfway, refuse() still takes
        // away the folders made up to then, along with those of earlier options.
        if (!makeFolder(*value, _made) || !isWritable(*value))
            return refuse(option, *value, NOT_A_FOLDER, errors);
    }
    return std::nullopt;
}

void OptionParser::removeMadeFolders() {
    // Newest first, so that /a/b goes before /a. remove_all also takes whatever has been put into
    // a folder since it was made.
    for (auto folder = _made.rbegin(); folder != _made.rend(); ++folder) {
        std::error_code error;
        std::filesystem::remove_all(*folder, error);
    }
    // Cleared so that a further refusal does not remove the same paths again.
    _made.clear();
}

std::string OptionParser::shown(std::string_view whole) {
    constexpr std::size_t LONGEST_CHARACTER = 4;
    std::string value(whole);
    if (const std::size_t at = whole.rfind('@'); at != whole.npos)
        value = fmt::format("{}...{}", whole.substr(0, schemeLength(whole)), whole.substr(at));
    // A character takes at most 4 bytes in UTF-8, so 160 bytes are enough for 40 of them, and a
    // very long argument is not decoded whole.
    std::u32string characters = utf8::decode(std::string_view(value).substr(0, LONGEST_QUOTE * LONGEST_CHARACTER));
    // Both tests are needed: 41 characters of 4 bytes make 164 bytes, of which the 160 decoded
    // give just 40 characters, so only the byte count shows that something was cut.
    const bool cut = characters.size() > LONGEST_QUOTE || value.size() > LONGEST_QUOTE * LONGEST_CHARACTER;
    characters.resize(std::min(characters.size(), LONGEST_QUOTE));
    return fmt::format("'{}{}'", utf8::encode(printable(std::move(characters))), cut ? "..." : "");
}

} // namespace vesko
