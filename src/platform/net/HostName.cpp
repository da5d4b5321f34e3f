#include "platform/net/HostName.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cctype>

namespace vesko {

namespace {

constexpr std::size_t LONGEST_NAME = 253;
constexpr std::size_t LONGEST_LABEL = 63;
constexpr std::size_t LONGEST_IPV6 = 45;

bool isAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isName(std::string_view host) {
    if (host.empty() || host.size() > LONGEST_NAME)
        return false;
    return std::ranges::all_of(split(host, "."), [](std::string_view label) {
        return !label.empty() && label.size() <= LONGEST_LABEL && label.front() != '-' && label.back() != '-' &&
               std::ranges::all_of(label, [](char c) { return isAlphanumeric(c) || c == '-'; });
    });
}

/// At least two colons, which no name with a port has.
bool isIpv6Address(std::string_view host) {
    // The cast matters because `isxdigit` is undefined for negative values, which a plain char may
    // hold.
    const auto isPart = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; };
    return host.size() <= LONGEST_IPV6 && std::ranges::count(host, ':') >= 2 && std::ranges::all_of(host, isPart);
}

} // namespace

bool isHostName(std::string_view host) {
    return isName(host) || isIpv6Address(host);
}

} // namespace vesko
