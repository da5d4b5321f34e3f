#pragma once

#include <string>
#include <string_view>

namespace vesko::utf8 {

bool isValid(std::string_view text);

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// In characters, not bytes.
std::size_t length(std::string_view text);
/// In characters, not bytes. A range that reaches past the end is cut.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

} // namespace vesko::utf8
