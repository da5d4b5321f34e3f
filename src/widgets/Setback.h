#pragma once

#include <string_view>

namespace vesko {

/// Why the player did not get in, in the words of the one-button panel.
struct Setback {
    std::string_view title;
    std::string_view message;
};

namespace Setbacks {

inline constexpr Setback NO_CONNECTION{"NO CONNECTION", "We can't reach Vesko right now. Please try again soon."};
inline constexpr Setback LOGIN_CLOSED{"NOT RIGHT NOW", "Vesko can't let anyone in just now. Please try again soon."};
inline constexpr Setback WRONG_PASSWORD{"OOPS", "Your username or password didn't work. Please log in again."};
inline constexpr Setback LOCKED{"LOCKED", "Your account is locked for now. Please come back later."};
inline constexpr Setback ALREADY_LOGGED_IN{"ALREADY LOGGED IN", "You are playing somewhere else. Log out there first."};
inline constexpr Setback NOT_ACTIVATED{"NOT ACTIVATED", "Ask a grown-up to open our e-mail and activate your account."};
inline constexpr Setback TOO_MANY_TRIES{"TOO MANY TRIES", "Take a little break, then try your password again."};
inline constexpr Setback WORLD_FULL{"WORLD FULL", "Vesko is full of players right now. Please try again soon."};
inline constexpr Setback ROOM_REFUSED{"SORRY", "You can't go to that place right now. Please try again soon."};

} // namespace Setbacks

/// The seconds for which the player is kept under the loading cover while a server says nothing.
inline constexpr double SERVER_PATIENCE = 15;

} // namespace vesko
