#include "app/CommandLine.h"

#include "common/LorvaneConfig.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Folder.h"
#include "platform/net/Address.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

namespace vesko {

namespace {

constexpr int MOST_LOGIN_HOSTS = 2;
constexpr int SMALLEST_WINDOW_SIDE = 64;

constexpr std::size_t LONGEST_HOST = 253;
constexpr std::size_t LONGEST_LABEL = 63;
constexpr std::size_t LONGEST_IPV6 = 45;
constexpr std::size_t LONGEST_QUOTE = 40;
constexpr std::string_view PROBE = ".vesko-probe";

bool isAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Labels of letters, digits and inner hyphens between dots, as in a name or an IPv4 address.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > LONGEST_HOST)
        return false;
    return std::ranges::all_of(split(host, "."), [](std::string_view label) {
        return !label.empty() && label.size() <= LONGEST_LABEL && label.front() != '-' && label.back() != '-' &&
               std::ranges::all_of(label, [](char c) { return isAlphanumeric(c) || c == '-'; });
    });
}

/// Without brackets, and so with at least two colons, which no name with a port has.
bool isIpv6Address(std::string_view host) {
    const auto isPart = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; };
    return host.size() <= LONGEST_IPV6 && std::ranges::count(host, ':') >= 2 && std::ranges::all_of(host, isPart);
}

/// Enough of an option's value to recognise it, with what cannot be printed shown as "?".
std::string shownValue(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, LONGEST_QUOTE))
        shown += static_cast<unsigned char>(c) < ' ' || c == 0x7F ? '?' : c;
    return fmt::format("'{}{}'", shown, text.size() > LONGEST_QUOTE ? "..." : "");
}

std::string checkHost(const std::string& host) {
    return isHostName(host) || isIpv6Address(host) ? "" : fmt::format("{} is not a host name", shownValue(host));
}

/// The folder is made if it is not there, and a file is written into it and taken away again.
std::string checkDataDir(const std::string& path) {
    const Folder folder{std::filesystem::path(path)};
    const bool writable = !path.empty() && folder.write(PROBE, "") && folder.remove(PROBE);
    return writable ? "" : fmt::format("{} is not a folder that can be written to", shownValue(path));
}

std::optional<int> readWindowSide(std::string_view text) {
    const int side = toInt(text);
    const bool sound = side == toNumber(text) && side >= SMALLEST_WINDOW_SIDE && side <= Bitmap::MAX_SIDE;
    return sound ? std::optional(side) : std::nullopt;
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
            throw CLI::ValidationError(option, fmt::format("'{}' is not a number above 0", text));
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
        errors << _parser->get_name() << ": " << error.what() << '\n';
        return BAD_OPTION_STATUS;
    }
}

void CommandLine::addAddress(std::string option, std::string help, std::string& value) {
    const auto read = [option, &value](const std::string& text) {
        value = text.substr(0, text.find_last_not_of('/') + 1);
        if (!Address(value).valid())
            throw CLI::ValidationError(option, fmt::format("'{}' is not an http or https address", text));
    };
    _parser->add_option_function<std::string>(std::move(option), read, std::move(help))->option_text("URL");
}

void CommandLine::readWindowSize(const std::string& text) {
    const auto sides = split(text, "x");
    const auto width = readWindowSide(sides.front());
    const auto height = readWindowSide(sides.back());
    if (sides.size() != 2 || !width || !height) {
        throw CLI::ValidationError("--window", fmt::format("'{}' is not a size like 1024x768, with sides from {} to {}",
                                                           text, SMALLEST_WINDOW_SIDE, Bitmap::MAX_SIDE));
    }
    _options.windowWidth = *width;
    _options.windowHeight = *height;
}

} // namespace vesko
