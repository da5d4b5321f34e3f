#pragma once

#include "platform/vg/Drawing.h"
#include "platform/vg/Sprite.h"
#include "rasteravatarmobile/IRasterAvatar.h"

namespace vesko {

/// An invisible hit rectangle over an avatar's body, for the vector display list. On the GPU display list an avatar
/// brings its own.
class RasterAvatarClickArea final : public vg::Sprite {
public:
    RasterAvatarClickArea() {
        auto area = std::make_shared<vg::Drawing>();
        area->fillRect({-40, -150, 80, 100}, 0xDDDDDD, 0);
        addChild(std::move(area));
    }

    Weak<IRasterAvatar> avatar;
};

} // namespace vesko
