#pragma once

#include "platform/core/Geometry.h"

namespace vesko {

using PixelRect = IntRect;

} // namespace vesko
