#pragma once

/// The sides that an avatar's `flip` takes.
namespace vesko::Facing {

inline constexpr int LEFT = 1;
inline constexpr int RIGHT = -1;

} // namespace vesko::Facing
