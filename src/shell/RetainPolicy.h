#pragma once

#include <string_view>

/// How long a module is meant to live. It describes the module and steers nothing.
namespace vesko::RetainPolicy {

inline constexpr std::string_view ONETIME = "ONETIME";
inline constexpr std::string_view CLOSE = "CLOSE";
inline constexpr std::string_view SLEEP = "SLEEP";

} // namespace vesko::RetainPolicy
