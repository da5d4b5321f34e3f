/*
 * Computes the MD5 digests of frames and passwords as hexadecimal text.
 */
#include "devserver/Digest.h"

#include <md5.h>

#include <cstdint>

namespace vesko::devserver {
namespace {

std::string md5(std::string_view text) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits);
}

} // namespace

std::string frameDigest(std::string_view time, std::string_view payload, std::string_view sessionKey,
                        std::string_view counter) {
    std::string input;
    // Alternates characters of both until the shorter ends: time "12" and payload "abc" give
    // "1a2b". The rest of the longer one does not enter the digest.
    for (std::size_t at = 0; at < time.size() && at < payload.size(); ++at)
        input += {time[at], payload[at]};
    return md5(input.append(sessionKey).append(counter));
}

std::string shortDigest(std::string_view text) {
    constexpr std::size_t DIGITS = 16;
    return md5(text).substr(0, DIGITS);
}

} // namespace vesko::devserver
