#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace vesko {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The whole text as a decimal or "0x" number, or NaN. White space around it is ignored, and blank text is 0.
double toNumber(std::string_view text);

/// Cut toward zero and wrapped to 32 bits; NaN and infinity give 0.
std::int32_t toInt(double value);
inline std::int32_t toInt(std::string_view text) {
    return toInt(toNumber(text));
}
inline std::uint32_t toUint(double value) {
    return static_cast<std::uint32_t>(toInt(value));
}

/// Halves go up: -0.5 gives 0.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
inline std::int32_t roundToInt(double value) {
    return toInt(roundHalfUp(value));
}
inline std::int32_t floorToInt(double value) {
    return toInt(std::floor(value));
}
inline std::int32_t ceilToInt(double value) {
    return toInt(std::ceil(value));
}

/// The shortest text that reads back as `value`: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string formatNumber(double value);

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace vesko
