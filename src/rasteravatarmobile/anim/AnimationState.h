#pragma once

#include "rasteravatarmobile/RasterAvatarConst.h"
#include "rasteravatarmobile/anim/FrameOffsets.h"

#include <string>

namespace vesko {

/// What an avatar's motion and its effects both read and write.
struct AnimationState {
    bool isPlaying = false;
    bool isMoving = false;
    /// "IDLE" while no motion plays.
    std::string currentMotion{RasterAvatarConst::IDLE};
    /// How far the next redraw raises the picture.
    int offsetY = 0;
    /// An item has changed since the last redraw.
    bool needForRender = false;
    FrameOffsets frameOffsets;

    bool isIdle() const { return currentMotion == RasterAvatarConst::IDLE; }
};

} // namespace vesko
