#include "client/net/PasswordProof.h"

#include "platform/io/Md5.h"

namespace vesko {

std::string passwordDigest(std::string_view password) {
    constexpr std::size_t DIGITS = 16;
    return md5Hex(password).substr(0, DIGITS);
}

std::string passwordProof(std::string_view password, std::string_view sessionKey) {
    return passwordDigest(passwordDigest(password).append(sessionKey));
}

} // namespace vesko
