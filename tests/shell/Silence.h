#pragma once

#include <string>

namespace vesko {

/// A WAV file of half a second.
inline std::string silentWav() {
    using namespace std::string_literals;
    return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\xA0\x0F\0\0"s +
           std::string(4000, '\x80');
}

} // namespace vesko
