#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class Image;

/// The broom that sweeps across the grid, in two drawn frames.
class BroomAnim final : public Sprite {
public:
    static constexpr int ANIM_COUNT = 4;

    BroomAnim();
    void start();
    void shutDown();

private:
    void step();

    std::shared_ptr<Image> _first;
    std::shared_ptr<Image> _second;
    int _count = 0;
};

} // namespace vesko
