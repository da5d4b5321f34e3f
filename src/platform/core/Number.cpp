#include "platform/core/Number.h"

#include "platform/core/Text.h"

#include <array>
#include <charconv>

namespace vesko {

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

double unsignedNumber(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;

    auto format = std::chars_format::general;
    std::string_view allowed = "0123456789.eE+-";
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
        allowed = "0123456789abcdefABCDEF";
    }
    if (text.empty() || text.front() == '-' || text.find_first_not_of(allowed) != text.npos)
        return NOT_A_NUMBER;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (end != text.data() + text.size())
        return NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range) {
        const bool tiny = text.find('-') != text.npos || text.starts_with("0.") || text.starts_with('.');
        return tiny ? 0 : INFINITE;
    }
    return value;
}

} // namespace

double toNumber(std::string_view text) {
    // Nearly every number that a server sends is plain digits.
    std::uint32_t digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    if (error == std::errc() && end == text.data() + text.size())
        return digits;

    text = trimmed(text);
    if (text.empty())
        return 0;
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    const double value = unsignedNumber(text);
    return negative ? -value : value;
}

std::int32_t toInt(double value) {
    constexpr double WRAP = 4294967296.0;
    if (!std::isfinite(value))
        return 0;
    if (std::abs(value) >= WRAP)
        value = std::fmod(value, WRAP);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

std::string formatNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return replaceAll(std::string_view(buffer.data(), written.ptr), "e-0", "e-");
}

} // namespace vesko
