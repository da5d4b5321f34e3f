#pragma once

#include <string_view>

/// The names of the mini games on the wire.
namespace vesko::VeskoGameConfig {

/// The word game.
inline constexpr std::string_view MARBECK = "MBK Lexiq";

} // namespace vesko::VeskoGameConfig
