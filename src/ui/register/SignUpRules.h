#pragma once

#include <optional>
#include <string_view>

namespace vesko::SignUpRules {

/// Passwords that are refused however they are typed in.
inline constexpr std::string_view EASY_PASSWORDS[] = {
    "123456", "1234567", "12345678", "123456789", "12345678910", "123123", "abcdef", "abc123", "123abc", "qwerty",
};

inline constexpr std::size_t SHORTEST_PASSWORD = 6;

/// What the player is told about the first rule that the password breaks; none when it keeps them all.
std::optional<std::string_view> passwordProblem(std::string_view password, std::string_view username);

/// Letters, digits, "_", "." and "-", an "@", labels that each end in a dot, and a last part of two or more letters
/// or digits. Letters are the basic Latin ones.
bool isValidEmail(std::string_view address);

} // namespace vesko::SignUpRules
