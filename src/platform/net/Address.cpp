/*
 * Builds http and https addresses in steps, each of which returns a new `Address`; a refused step
 * returns an empty one, which the later steps pass on. The constructor checks the whole text every
 * time, while path steps also check the raw text before encoding hides what is in it.
 */
#include "platform/net/Address.h"

#include "platform/core/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace vesko {

namespace {

bool hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

bool climbs(std::string_view path) {
    // The added slashes let one search find a climb at either end: "a\.." becomes "/a/../", while
    // "a..b" does not match.
    return contains("/" + replaceAll(path, "\\", "/") + "/", "/../");
}

std::string percentEncode(std::string_view text, std::string_view kept = {}) {
    std::string encoded;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // With "/" kept, "a b/c" becomes "a%20b/c"; without it, "a%20b%2Fc".
        if (alphanumeric || contains("-._~", {&c, 1}) || contains(kept, {&c, 1}))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

Address::Address(std::string_view base) {
    if ((!base.starts_with("http://") && !base.starts_with("https://")) || hasControlCharacter(base) || climbs(base))
        return;
    _text = base;
    if (host().empty())
        _text.clear();
}

std::string_view Address::authority() const {
    if (!valid())
        return {};
    const std::string_view rest = std::string_view(_text).substr(_text.find("//") + 2);
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::string_view Address::host() const {
    const std::string_view whole = authority();
    // A closing bracket ends an IPv6 host without a port, whose colons must stay: "[::1]" is kept
    // whole, and "[::1]:80" loses only ":80".
    return whole.ends_with(']') ? whole : whole.substr(0, whole.rfind(':'));
}

Address Address::withPath(std::string_view raw, std::string_view encoded) const {
    if (!valid() || contains(_text, "?") || hasControlCharacter(raw) || climbs(raw))
        return {};
    const Address longer(_text + std::string(encoded));
    return longer.authority() == authority() ? longer : Address();
}

Address Address::path(std::string_view text) const {
    return withPath(text, percentEncode(text, "/"));
}

Address Address::segment(std::string_view name) const {
    return withPath(name, (_text.ends_with('/') ? "" : "/") + percentEncode(name));
}

Address Address::withQuery(std::string_view encoded) const {
    return valid() ? Address(fmt::format("{}{}{}", _text, contains(_text, "?") ? '&' : '?', encoded)) : Address();
}

Address Address::query(std::string_view text) const {
    return withQuery(percentEncode(text));
}

Address Address::query(std::string_view name, std::string_view value) const {
    // Encoding both sides keeps a "=" or "&" inside them from splitting the pair.
    return withQuery(percentEncode(name) + "=" + percentEncode(value));
}

} // namespace vesko
