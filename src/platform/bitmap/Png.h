#pragma once

#include "platform/bitmap/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// The picture in a PNG file's bytes; none when they are corrupt or a side exceeds `Bitmap::MAX_SIDE`.
std::optional<Bitmap> decodePng(std::string_view bytes);

/// The picture's size, read from the head of the file alone; none where `decodePng` would refuse that head.
std::optional<IntRect> measurePng(std::string_view bytes);

/// The bytes of a 32-bit PNG file, compressed for speed; none at all for the empty bitmap.
std::string encodePng(const Bitmap& bitmap);

} // namespace vesko
