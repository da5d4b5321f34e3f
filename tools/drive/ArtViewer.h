#pragma once

#include "platform/core/Result.h"

#include <string_view>

namespace vesko::drive {

/// Whether the archive holds a baked layout or a vector symbol of that path.
bool isArt(std::string_view path);

/// Puts one baked layout, or else one vector symbol, on the stage as a screen would build it, with the real fonts.
/// What does not fill the stage is centred. `path` is "NAME", or "REGISTRY/NAME" for another than the default one.
std::optional<Failure> showArt(std::string_view path);

} // namespace vesko::drive
