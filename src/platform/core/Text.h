#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// Without the blanks and control characters at both ends. The result points into `text`.
std::string_view trimmed(std::string_view text);
inline std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

/// Case changes touch the letters A to Z only, whatever the locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// With its first letter in upper case.
std::string capitalize(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Empty pieces are kept, so the empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace vesko
