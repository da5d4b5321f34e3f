/*
 * Fills an Options from the command line: each option is registered with the member it sets, while
 * --window goes through a check that stores both sides or neither.
 */
#include "app/CommandLine.h"

#include "common/LorvaneConfig.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

namespace vesko {

namespace {

constexpr int MOST_LOGIN_HOSTS = 2;
constexpr int SMALLEST_WINDOW_SIDE = 64;
constexpr std::size_t LONGEST_SIDE_DIGITS = 5;

/// Digits alone: no sign, point, exponent or space.
std::optional<int> readWindowSide(std::string_view text) {
    // Five digits give at most 99999, so the number fits an int before its range is checked.
    if (text.empty() || text.size() > LONGEST_SIDE_DIGITS || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    const int side = toInt(text);
    return side >= SMALLEST_WINDOW_SIDE && side <= Bitmap::MAX_SIDE ? std::optional(side) : std::nullopt;
}

} // namespace

// The program name is copied, not moved, because the version text reads it too and the order in
// which arguments are evaluated is not fixed.
CommandLine::CommandLine(std::string program, std::string description)
    : OptionParser(program, std::move(description), fmt::format("{} {}", program, LorvaneConfig::VERSION)) {
    addHosts("--login-host", "A login server; give it once or twice", _options.loginHosts, MOST_LOGIN_HOSTS);
    addAddress("--content-url", "The content server", _options.contentUrl);
    addAddress("--preview-url", "The server of the players' pictures", _options.previewUrl);
    addAddress("--web-url", "The site of the pages that open in the browser", _options.webUrl);
    addFolder("--data-dir", "DIR", "Keep the cache and the storage here instead of in the XDG folders",
              _options.dataDir);
    // The handler holds this, so the object has to stay in place until parsing is done.
    add("--window", "WxH", "The window's size in pixels",
        [this](const std::string& text) { return readWindowSize(text); });
}

std::string CommandLine::readWindowSize(const std::string& text) {
    const auto sides = split(text, "x");
    const auto width = readWindowSide(sides.front());
    const auto height = readWindowSide(sides.back());
    // The count matters even when both sides are good: "800" is front and back at once, and
    // "800x5x600" would pass as 800 by 600.
    if (sides.size() != 2 || !width || !height)
        return fmt::format("is not a size like 1024x768, with sides from {} to {}", SMALLEST_WINDOW_SIDE,
                           Bitmap::MAX_SIDE);
    _options.windowWidth = *width;
    _options.windowHeight = *height;
    return "";
}

} // namespace vesko
