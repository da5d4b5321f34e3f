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

/// The start of `text`, at most `count` characters of it, for showing. It is cut before a character, and before the
/// marks, joiners and modifiers that cling to a character unless the first cluster alone is longer than `count`. No
/// character keeps more than `marksEach` marks. It reads no more than a few times `count` characters, however long the
/// text. A byte that is not part of a valid sequence counts as a character. `cut` tells whether more than the surplus
/// marks was left out.
std::string shortened(std::string_view text, std::size_t count, std::size_t marksEach, bool* cut = nullptr);

} // namespace vesko::utf8
