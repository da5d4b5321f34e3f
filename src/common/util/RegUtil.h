#pragma once

#include "platform/core/Number.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Fills the placeholders "[0]", "[1]" and so on of a message.
namespace vesko::RegUtil {

/// One value after another, so a placeholder that an earlier value brings along is filled too.
std::string repDepth(std::string_view pattern, const std::vector<std::string>& values);

template <class Value>
std::string textOf(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<Value>)
        return formatNumber(value);
    else
        return std::string(value);
}

template <class... Values>
std::string regReplace(std::string_view pattern, const Values&... values) {
    return repDepth(pattern, {textOf(values)...});
}

template <class... Values>
std::string rep(std::string_view pattern, const Values&... values) {
    return regReplace(pattern, values...);
}

} // namespace vesko::RegUtil
