#pragma once

#include <memory>
#include <string_view>

namespace vesko {

class Sound;

/// A sound that is compiled into the app, decoded when it is first played. Null when there is none of that name.
std::shared_ptr<Sound> embeddedSound(std::string_view name, std::string_view registry = "EmbeddedSound");

} // namespace vesko
