#include "app/CommandLine.h"

#include "common/LorvaneConfig.h"
#include "platform/bitmap/Bitmap.h"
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

namespace vesko {

namespace {

constexpr int MOST_LOGIN_HOSTS = 2;
constexpr int SMALLEST_WINDOW_SIDE = 64;

constexpr std::size_t LONGEST_QUOTE = 40;
constexpr std::string_view PROBE = ".vesko-probe";
constexpr std::size_t LONGEST_SIDE_DIGITS = 5;

/// Enough of an option's value to recognise it, in characters, with the control characters that could move the
/// cursor, end the line or start an escape sequence shown as "?".
std::string shownValue(std::string_view text) {
    constexpr std::size_t LONGEST_CHARACTER = 4;
    std::u32string shown = utf8::decode(text.substr(0, LONGEST_QUOTE * LONGEST_CHARACTER));
    const bool cut = shown.size() > LONGEST_QUOTE || text.size() > LONGEST_QUOTE * LONGEST_CHARACTER;
    shown.resize(std::min(shown.size(), LONGEST_QUOTE));
    std::ranges::replace_if(
        shown, [](char32_t c) { return c < U' ' || (c >= 0x7F && c <= 0x9F); }, U'?');
    return fmt::format("'{}{}'", utf8::encode(shown), cut ? "..." : "");
}

std::string checkHost(const std::string& host) {
    return isHostName(host) ? "" : fmt::format("{} is not a host name", shownValue(host));
}

/// The folder is made if it is not there, and a file is written into it and taken away again.
std::string checkDataDir(const std::string& path) {
    const Folder folder{std::filesystem::path(path)};
    const bool writable = !path.empty() && folder.write(PROBE, "") && folder.remove(PROBE);
    return writable ? "" : fmt::format("{} is not a folder that can be written to", shownValue(path));
}

/// Digits alone: no sign, point, exponent or space.
std::optional<int> readWindowSide(std::string_view text) {
    if (text.empty() || text.size() > LONGEST_SIDE_DIGITS || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    const int side = toInt(text);
    return side >= SMALLEST_WINDOW_SIDE && side <= Bitmap::MAX_SIDE ? std::optional(side) : std::nullopt;
}

/// A base that paths are added to, so without a query or a fragment, and that a download can reach.
bool isBaseAddress(const std::string& text) {
    const Address address(text);
    return text.find_first_of("?#") == text.npos && Http::canFetch(address);
}

/// What CLI11 tells of an error may hold what was typed; each argument that it did not expect is shown as a value is.
std::string errorLine(const CLI::ParseError& error, const std::vector<std::string>& unexpected) {
    std::string line = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        std::vector<std::string> shown;
        for (const std::string& argument : unexpected)
            shown.push_back(shownValue(argument));
        line = fmt::format("{} not expected: {}", shown.size() > 1 ? "these arguments were" : "this argument was",
                           join(shown, " "));
    }
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
    return line;
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<CLI::App>(std::move(description), program)) {
    _parser->set_version_flag("--version", fmt::format("{} {}", program, LorvaneConfig::VERSION));
    _parser->add_option("--login-host", _options.loginHosts, "A login server; give it once or twice")
        ->option_text("HOST")
        ->expected(1, MOST_LOGIN_HOSTS)
        ->allow_extra_args(false)
        ->check(checkHost);
    addAddress("--content-url", "The content server", _options.contentUrl);
    addAddress("--preview-url", "The server of the players' pictures", _options.previewUrl);
    addAddress("--web-url", "The site of the pages that open in the browser", _options.webUrl);
    _parser
        ->add_option("--data-dir", _options.dataDir,
                     "Keep the cache and the storage here instead of in the XDG folders")
        ->option_text("DIR")
        ->check(checkDataDir);
    _parser
        ->add_option_function<std::string>(
            "--window", [this](const std::string& text) { readWindowSize(text); }, "The window's size in pixels")
        ->option_text("WxH");
}

CommandLine::~CommandLine() = default;

void CommandLine::addText(std::string option, std::string_view valueName, std::string help, std::string& value) {
    _parser->add_option(std::move(option), value, std::move(help))->option_text(std::string(valueName));
}

void CommandLine::addPositive(std::string option, std::string help, double& value) {
    const auto read = [option, &value](const std::string& text) {
        value = toNumber(text);
        if (!std::isfinite(value) || value <= 0)
            throw CLI::ValidationError(option, fmt::format("{} is not a number above 0", shownValue(text)));
    };
    _parser->add_option_function<std::string>(std::move(option), read, std::move(help))->option_text("N");
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv, std::ostream& output, std::ostream& errors) {
    try {
        _parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answer) {
        return _parser->exit(answer, output, errors);
    } catch (const CLI::ParseError& error) {
        errors << _parser->get_name() << ": " << errorLine(error, _parser->remaining()) << '\n';
        return BAD_OPTION_STATUS;
    }
}

void CommandLine::addAddress(std::string option, std::string help, std::string& value) {
    const auto read = [option, &value](const std::string& text) {
        value = text.substr(0, text.find_last_not_of('/') + 1);
        if (!isBaseAddress(value))
            throw CLI::ValidationError(option, fmt::format("{} is not an http or https address", shownValue(text)));
    };
    _parser->add_option_function<std::string>(std::move(option), read, std::move(help))->option_text("URL");
}

void CommandLine::readWindowSize(const std::string& text) {
    const auto sides = split(text, "x");
    const auto width = readWindowSide(sides.front());
    const auto height = readWindowSide(sides.back());
    if (sides.size() != 2 || !width || !height) {
        throw CLI::ValidationError("--window", fmt::format("{} is not a size like 1024x768, with sides from {} to {}",
                                                           shownValue(text), SMALLEST_WINDOW_SIDE, Bitmap::MAX_SIDE));
    }
    _options.windowWidth = *width;
    _options.windowHeight = *height;
}

} // namespace vesko
