#pragma once

#include <string>
#include <string_view>

namespace vesko {

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace vesko
