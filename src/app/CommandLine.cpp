#include "app/CommandLine.h"

#include "common/LorvaneConfig.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/net/Address.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

namespace vesko {

namespace {

constexpr int MOST_LOGIN_HOSTS = 2;
constexpr int SMALLEST_WINDOW_SIDE = 64;

std::string checkHost(const std::string& host) {
    const bool plain = !host.empty() && host.find_first_of(" /") == std::string::npos;
    return plain ? "" : fmt::format("'{}' is not a host name", host);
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
    addText("--data-dir", "DIR", "Keep the cache and the storage here instead of in the XDG folders", _options.dataDir);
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
