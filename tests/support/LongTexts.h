#pragma once

#include <string>
#include <string_view>

namespace vesko {

/// `piece` again and again, until there are at least `bytes`.
inline std::string repeatedTo(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += piece;
    return text;
}

/// Emoji, each carrying `accents` combining accents: a handful of them is costly to lay out, and 100,000 were.
inline std::string accentedEmoji(std::size_t emoji, std::size_t accents) {
    const std::string one = "\U0001F600" + repeatedTo("\u0301", 2 * accents);
    return repeatedTo(one, one.size() * emoji);
}

} // namespace vesko
