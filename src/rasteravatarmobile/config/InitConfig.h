#pragma once

#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/gpu/Filter.h"

#include <string>
#include <vector>

namespace vesko {

/// The render settings of avatar bitmaps. The first two describe what the renderer does with every texture.
struct InitConfig {
    static constexpr int SHARPEN_RATE = 3;

    static InitConfig& i() { return instance<InitConfig>(); }

    std::string pixelSnapping = "auto";
    bool smoothing = true;
    /// Stored on every finished avatar.
    std::vector<Filter> filters;
    double width = NOT_A_NUMBER;
    double height = NOT_A_NUMBER;
    double screenSize = NOT_A_NUMBER;

    double tuneRate() const { return width / 800; }
};

} // namespace vesko
