#pragma once

#include <string>
#include <string_view>

namespace vesko {

/// What a registration sends in place of the password: the first 16 hexadecimal digits of its MD5.
std::string passwordDigest(std::string_view password);

/// What a login sends in place of the password. It changes with every session key.
std::string passwordProof(std::string_view password, std::string_view sessionKey);

} // namespace vesko
