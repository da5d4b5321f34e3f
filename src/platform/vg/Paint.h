#pragma once

#include "platform/core/Geometry.h"

namespace vesko::vg {

enum class Quality {
    Best, ///< Artwork is drawn afresh through the transform.
    Fast, ///< Artwork is drawn once at scale 1, and that picture is transformed: for trees that are shown live.
};

enum class BlendMode { Normal, Add };

/// How something is put into a bitmap.
struct Paint {
    Matrix matrix;
    Quality quality = Quality::Best;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
};

} // namespace vesko::vg
