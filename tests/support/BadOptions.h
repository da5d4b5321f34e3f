#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// What each of our programs gives a bad option: status 2, and one short line that begins with `start` and holds no
/// character that could move the cursor, end the line, start an escape sequence or turn the text around.
void expectOneSafeLine(std::optional<int> status, const std::string& errors, std::string_view start);

} // namespace vesko
