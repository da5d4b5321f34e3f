#pragma once

#include "rasteravatarmobile/items/RasterAvatarItem.h"

namespace vesko {

/// The seven items that every avatar has beneath its outfit: face, eyes, lips, brows, body, the eye expressions and
/// their effects.
RasterAvatarItemList makeBaseParts(std::string_view gender, int skinTone, int eyeType);

} // namespace vesko
