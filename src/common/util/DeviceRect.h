#pragma once

#include "common/LorvaneConfig.h"
#include "platform/core/Geometry.h"

namespace vesko {

/// A box of the design stage in device pixels, which is how native text fields are placed.
inline Rect toDeviceRect(const Rect& box) {
    const LorvaneConfig& config = LorvaneConfig::i();
    return Matrix::scaling(config.RATIO_W, config.RATIO_H).bounds(box);
}

} // namespace vesko
