#pragma once

#include <optional>
#include <string_view>

namespace vesko {

/// Whom an item is drawn for. Users say "male" or "female"; items use the short or the long form.
enum class Gender { Male, Female, Uni };

constexpr std::optional<Gender> genderNamed(std::string_view text) {
    if (text == "m" || text == "male")
        return Gender::Male;
    if (text == "f" || text == "female")
        return Gender::Female;
    if (text == "u" || text == "uni")
        return Gender::Uni;
    return std::nullopt;
}

constexpr bool isMale(std::string_view text) {
    return genderNamed(text) == Gender::Male;
}

constexpr bool isFemale(std::string_view text) {
    return genderNamed(text) == Gender::Female;
}

} // namespace vesko
