/*
 * `MD5Data` writes the digits and a closing zero into the local buffer, which the returned string
 * copies.
 */
#include "platform/io/Md5.h"

#include <md5.h>

namespace vesko {

std::string md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace vesko
