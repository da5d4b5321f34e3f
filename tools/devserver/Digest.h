#pragma once

#include <string>
#include <string_view>

namespace vesko::devserver {

/// What a frame's "c" must be.
std::string frameDigest(std::string_view time, std::string_view payload, std::string_view sessionKey,
                        std::string_view counter);

/// The first half of an MD5: of a password it is what an account keeps, and of that and a session key it is the proof.
std::string shortDigest(std::string_view text);

} // namespace vesko::devserver
