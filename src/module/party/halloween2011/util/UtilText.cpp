/*
 * Turns short texts into typed values and settings. parseMap and applySettings share readPairs,
 * which reads text such as "a=1&b=2"; the first decodes its text beforehand, the second takes it
 * from a text field as it stands.
 */
#include "module/party/halloween2011/util/Util.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <charconv>

namespace vesko::halloween::Util {

namespace {

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both digits have to be hexadecimal, or the percent sign is kept as text: "%41" gives
        // "A", while "%4G" stays.
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::map<std::string, std::string> readPairs(std::string_view text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : split(text, "&")) {
        const auto parts = split(trimmed(piece), "=");
        // Pieces without exactly one value and names that begin with '#' are dropped: "a=1&#b=2&c"
        // gives only a. A name that comes twice keeps its last value.
        if (parts.size() == 2 && !parts[0].starts_with('#'))
            pairs[parts[0]] = parts[1];
    }
    return pairs;
}

} // namespace

bool toBool(const Value& value) {
    // Text counts as true only when it reads as the number 1, so "2" is false.
    if (const auto* text = std::get_if<std::string>(&value))
        return toNumber(*text) == 1;
    return value == Value(true) || value == Value(1.0);
}

std::string dec2hex(std::uint32_t color) {
    return fmt::format("{:x}{:x}{:x}", color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
}

std::map<std::string, std::optional<std::string>> asMap(std::string_view text) {
    std::map<std::string, std::optional<std::string>> map;
    for (const std::string& piece : split(text, ",")) {
        const auto parts = split(piece, "=");
        // A piece without "=" is kept, with no value.
        map[parts[0]] = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
    }
    return map;
}

std::map<std::string, std::string> parseMap(std::string_view text) {
    return readPairs(urlDecode(text));
}

void applySettings(vg::Container& container, std::string_view childName) {
    const auto field = container.childByName<vg::TextField>(childName);
    if (!field)
        return;
    for (const auto& [name, value] : readPairs(field->text()))
        container.setProperty(name, value);
    field->removeFromParent();
}

} // namespace vesko::halloween::Util
